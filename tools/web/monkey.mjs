// Random input on a calculator page, as a restless person gives it, then the
// proof that the page still computes.
//
//   node tools/web/monkey.mjs PROGRAM --calc-drive CALC_DRIVE [--events N] [--seed S]
//
// Opens PROGRAM's page in the browser OPTICAL_BROWSER names (engines.mjs;
// the site of OPTICAL_WEB_SITE, else build/web) and sends N real input
// events: key presses (Tab, Shift+Tab, Enter, Escape, Space, arrows,
// Home/End, Backspace/Delete, Ctrl+A/C/X/V/Z), typed hostile texts, pastes of
// them (put on the clipboard, then Ctrl+V), and left and right clicks
// anywhere in the window. It fails on any error the page did not catch (an
// exception or an unhandled rejection, which the page is asked to report
// every few events) and, afterwards, unless the page still computes: with
// every edit field and memo given its start text again, each button must
// write the memos and bring up the box, or none, of the end state that
// CALC_DRIVE's window gives for the same steps (tools/end_state.py, which
// the desktop monkey holds its windows against too); nor may the page's
// Content-Security-Policy have refused anything it did (policy_watch.mjs).
// A failing run prints its seed, a replay command and the last events.
import { startSite } from './lib/site_fixture.mjs';
import { closePage, openCalculator } from './lib/browser.mjs';
import { engineName } from './lib/engines.mjs';
import { policyViolations } from './lib/policy_watch.mjs';
import { click, clickAt, read, set } from './lib/window_page.mjs';
import { differences, endState, lines } from './lib/end_state.mjs';

const KEYS = ['Tab', 'Shift+Tab', 'Enter', 'Escape', 'Space', 'ArrowLeft', 'ArrowRight', 'ArrowUp',
  'ArrowDown', 'Home', 'End', 'PageUp', 'PageDown', 'Backspace', 'Delete', 'Control+A', 'Control+C',
  'Control+X', 'Control+V', 'Control+Z'];
const TEXTS = ['1e400', '1e4999', '-0', '3e-320', '１２３', '1.51633', '64,15', 'abc', '-', 'nan',
  '1e-4950', '99999999999999999999', '9'.repeat(300), '0.1 ', ' ', '1,5e3', 'inf', '1\n2'];

// A small generator with a seed (mulberry32), so that a seed replays.
function generator(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

function randomEvent(random, frame) {
  const pick = (list) => list[Math.floor(random() * list.length)];
  const at = () => [Math.round(frame.x + random() * frame.width), Math.round(frame.y + random() * frame.height)];
  const kind = random();
  if (kind < 0.50) return ['key', pick(KEYS)];
  if (kind < 0.62) return ['type', pick(TEXTS)];
  if (kind < 0.70) return ['paste', pick(TEXTS)];
  if (kind < 0.85) return ['click', 'left', ...at()];
  if (kind < 0.93) return ['click', 'right', ...at()];
  return ['key', 'Enter'];  // closes a box, or presses the focused button
}

async function play(page, event) {
  switch (event[0]) {
    case 'key': return page.press(event[1]);
    case 'type': return page.type(event[1]);
    case 'paste':
      await page.setClipboard(event[1]);
      return page.press('Control+V');
    default: return page.click(event[2], event[3], { button: event[1] });
  }
}

// Gives a control its text. In WebKit without keys: after a right click its
// driver's keys type no capitals and nothing beyond ASCII (a real keyboard's
// still do), so the text is inserted as an input method gives it.
async function give(page, control) {
  if (page.engine !== 'webkit') {
    await set(page, control.name, control.kind, control.text);
    return;
  }
  await clickAt(page, `#${control.name}`);
  await page.press('Control+A');
  if (control.text === '') await page.press('Delete');
  else await page.insertText(control.text.replace(/\r\n?/g, '\n'));
}

// What the buttons write, pressed in turn with every edit field and memo
// given its start text (the end state's "given"): each memo's text and the
// box's after each press, in the end state's form.
async function buttonEffects(page, end) {
  for (const c of end.given) await give(page, c);
  const effects = [];
  for (const { button } of end.presses) {
    const box = await click(page, button);
    const { controls } = await read(page);
    const memos = Object.fromEntries(controls.filter((m) => m.kind === 'memo')
      .map((m) => [m.name, lines(m.text)]));
    effects.push({ button, box: box && lines(box.text), memos });
  }
  return effects;
}

// The page is asked every CHECK_EVERY events for the errors it did not
// catch; the last LAST_EVENTS events are printed when it fails.
const CHECK_EVERY = 20;
const LAST_EVENTS = 40;

// Makes the page collect the errors nothing caught, in every engine alike.
function listenForErrors(page) {
  return page.evaluate(() => {
    window.monkeyErrors = [];
    addEventListener('error', (e) => monkeyErrors.push(String(e.error?.stack ?? e.message)));
    addEventListener('unhandledrejection', (e) => monkeyErrors.push(`unhandled rejection: ${e.reason}`));
  });
}

// The page's uncaught errors so far; a page that lost its listener (it was
// loaded again, or left) fails too.
function errorsOf(page) {
  return page.evaluate(() => window.monkeyErrors ?? ['the page was loaded again or left']);
}

async function main() {
  const args = process.argv.slice(2);
  const option = (name, fallback) => {
    const at = args.indexOf(name);
    return at < 0 ? fallback : args[at + 1];
  };
  const program = args[0];
  const calcDrive = option('--calc-drive', null);
  if (!program || program.startsWith('--') || !calcDrive) {
    console.error('usage: node tools/web/monkey.mjs PROGRAM --calc-drive CALC_DRIVE [--events N] [--seed S]');
    return 2;
  }
  const events = Number(option('--events', 2000));
  const seed = Number(option('--seed', Math.floor(Math.random() * 2 ** 32)));
  console.log(`monkey: ${program}'s page in ${engineName()}, ${events} events, seed ${seed}`);
  const end = endState(calcDrive, program);

  const site = await startSite({ watchPolicy: true });
  const last = [];
  let errors = [];
  let failure = null;
  try {
    const page = await openCalculator(site.browser, site.url, program);
    await listenForErrors(page);
    const frame = await page.rect('#window');
    const random = generator(seed);
    for (let i = 0; i < events && errors.length === 0; ++i) {
      const event = randomEvent(random, frame);
      last.push([i, event]);
      if (last.length > LAST_EVENTS) last.shift();
      await play(page, event);
      if ((i + 1) % CHECK_EVERY === 0 || i + 1 === events) errors = await errorsOf(page);
    }
    if (errors.length > 0) {
      failure = `the page failed: ${errors.join('; ')}`;
    } else {
      for (let i = 0; i < 3; ++i) await page.press('Escape');
      const boxOpen = await page.evaluate(() => document.getElementById('box').open);
      if (boxOpen) await clickAt(page, '#box-ok');
      const differ = differences(end.presses, await buttonEffects(page, end));
      errors = await errorsOf(page);
      const refused = await policyViolations(page);
      if (errors.length > 0) failure = `the page failed: ${errors.join('; ')}`;
      else if (differ.expected.length > 0 || differ.tried.length > 0) {
        failure = `the page no longer computes as a fresh one:\n${JSON.stringify(differ, null, 1)}`;
      } else if (refused.length > 0) {
        failure = `the page's policy refused what it did: ${JSON.stringify(refused)}`;
      }
    }
    await closePage(page);
  } finally {
    await site.close();
  }
  if (failure === null) {
    console.log(`monkey: ${program}'s page lived through ${events} events and still computes`);
    return 0;
  }
  console.error(`monkey: FAILED: ${failure}`);
  console.error(`monkey: replay with: OPTICAL_BROWSER=${engineName()} node tools/web/monkey.mjs ${program} ` +
                `--calc-drive ${calcDrive} --events ${events} --seed ${seed}`);
  console.error('monkey: the last events:');
  for (const [i, event] of last) console.error(`  ${i}: ${JSON.stringify(event)}`);
  return 1;
}

process.exitCode = await main();
