// The page's worker: runs the sheet core (sheet_module.js) away from the
// page, so that the page answers while a large sheet is made, and cuts the
// sheets it shows into slices (sheet_slices.js).
//
// It takes { module } first (the compiled WebAssembly module) and answers
// { ready: choices }, or { failed: why }. Then each request { id, ... } gets one answer { id, ... }:
//   { check: [[option, value], ...] } -> { errors: [[option, message], ...] },
//     each value read alone, as its option's, without drawing anything;
//   { run: args, sliced } -> { status, messages, groups, exercises } and
//     either `output` or, when sliced, `sheet`: the ranges sliceDocument
//     gives, with the `text` they are of as codeUnits;
//   { seed: true } -> { seed };
//   { code: seed } -> { code }, the sheet code of that seed's sheet.
"use strict";

let core = null;

// --hilfe ends a run once the options are read: a value is checked alone,
// without the checks between options or a draw.
function checkAlone(options) {
  const errors = [];
  for (const [option, value] of options) {
    const result = core.run(["--" + option, value, "--hilfe"]);
    if (result.status !== 0) errors.push([option, result.messages]);
  }
  return errors;
}

// The answer, and what is handed over rather than copied.
function answer(request) {
  if (request.check) return [{ errors: checkAlone(request.check) }, []];
  if (request.seed) return [{ seed: core.freshSeed() }, []];
  if ("code" in request) return [{ code: core.sheetCode(request.code) }, []];
  const result = core.run(request.run);
  if (!request.sliced || result.status !== 0) return [result, []];
  const { output, ...rest } = result;
  const text = codeUnits(output);
  return [{ ...rest, sheet: { ...sliceDocument(output), text } }, [text.buffer]];
}

self.onmessage = async (event) => {
  const request = event.data;
  if (request.module) {
    try {
      core = await instantiateSheetModule(request.module);
      self.postMessage({ ready: core.choices() });
    } catch (error) {
      self.postMessage({ failed: String(error.message || error) });
    }
    return;
  }
  const [message, transfer] = answer(request);
  self.postMessage({ id: request.id, ...message }, transfer);
};
