// The page monkey's comparison with the end state (lib/end_state.mjs
// differences()) on the cases the desktop monkey's answers too
// (tools/tests/end_state_cases.json): a page reads a box's text, so a box is
// held to it.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';

import { differences } from '../lib/end_state.mjs';

const { cases } = JSON.parse(readFileSync(new URL('../../tests/end_state_cases.json', import.meta.url), 'utf8'));

for (const c of cases) {
  test(c.name, () => assert.deepEqual(differences(c.expected, c.tried), c.differ));
}
