// The end state a calculator page must reach in the page monkey's proof, as
// tools/end_state.py writes it from calc-drive (the desktop monkey's too),
// and the comparison with what the page gave, as that file's differences().
//   endState('build/release/tools/calc_drive/calc_drive', 'Vandrel')
//     -> {program, given: [{name, kind, text}], presses: [{button, box, memos: {Memo1: '...'}}]}
//   differences(end.presses, tried) -> {expected: [...], tried: [...]}  (the presses that differ)
import { execFileSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';

const END_STATE = fileURLToPath(new URL('../../end_state.py', import.meta.url));

export function endState(calcDrive, program) {
  return JSON.parse(execFileSync('/usr/bin/python3', [END_STATE, calcDrive, program], { encoding: 'utf8' }));
}

// A text with its line breaks as the end state writes them.
export const lines = (text) => text.replace(/\r\n/g, '\n');

// A box is held to its text (the page reads it); memos compare by name.
export function differences(expected, tried) {
  const key = (p) => JSON.stringify([p.button, p.box, Object.entries(p.memos).sort()]);
  const differ = { expected: [], tried: [] };
  for (let i = 0; i < Math.min(expected.length, tried.length); ++i) {
    if (key(expected[i]) !== key(tried[i])) {
      differ.expected.push(expected[i]);
      differ.tried.push(tried[i]);
    }
  }
  differ.expected.push(...expected.slice(tried.length));
  differ.tried.push(...tried.slice(expected.length));
  return differ;
}
