// The sheet core, compiled to WebAssembly, behind the calls the worker makes:
// spurpunkte-blatt run with arguments, a fresh seed, the sheet code of a
// seed, and the choices the form is built from. Runs in the page's worker (sheet_worker.js).
"use strict";

// Only random_get does real work (the seed); the core writes no files, so
// the other three answer as a closed descriptor would.
const kWasiBadDescriptor = 8;

function wasiImports(memory) {
  return {
    fd_write: () => kWasiBadDescriptor,
    fd_seek: () => kWasiBadDescriptor,
    fd_close: () => kWasiBadDescriptor,
    random_get: (pointer, length) => {
      // getRandomValues fills at most 65536 bytes at a time.
      for (let at = 0; at < length; at += 65536) {
        const size = Math.min(65536, length - at);
        crypto.getRandomValues(new Uint8Array(memory().buffer, pointer + at, size));
      }
      return 0;
    },
  };
}

// The compiled module instantiated: { run(args), freshSeed(), sheetCode(seed),
// choices() }.
async function instantiateSheetModule(compiled) {
  let exports = null;
  const imports = { wasi_snapshot_preview1: wasiImports(() => exports.memory) };
  exports = (await WebAssembly.instantiate(compiled, imports)).exports;
  exports._initialize();
  const encoder = new TextEncoder();
  const decoder = new TextDecoder("utf-8", { fatal: true });
  const text = (pointer, size) =>
    decoder.decode(new Uint8Array(exports.memory.buffer, pointer, size));
  return {
    // spurpunkte-blatt with these arguments: { status, output, messages,
    // groups, exercises } (the counts of the sheet made, 0 without one).
    run(args) {
      const encoded = encoder.encode(args.map((a) => a + "\0").join(""));
      const pointer = exports.sheet_api_arguments(encoded.length);
      new Uint8Array(exports.memory.buffer, pointer, encoded.length).set(encoded);
      const status = exports.sheet_api_compose(encoded.length);
      return {
        status,
        output: text(exports.sheet_api_output(), exports.sheet_api_output_size()),
        messages: text(exports.sheet_api_messages(), exports.sheet_api_messages_size()),
        groups: exports.sheet_api_group_count(),
        exercises: exports.sheet_api_exercise_count(),
      };
    },
    freshSeed: () => String(exports.sheet_api_fresh_seed()),
    // The seed as decimal text; a Number holds every seed exactly.
    sheetCode: (seed) =>
      text(exports.sheet_api_sheet_code(Number(seed)), exports.sheet_api_sheet_code_size()),
    // The options with defaults and ranges, filters, parts and formats.
    choices: () => JSON.parse(text(exports.sheet_api_choices(), exports.sheet_api_choices_size())),
  };
}
