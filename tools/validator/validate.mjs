// Validates model files with the glTF validator installed under the folder given first, prints
// what it finds in each, and exits non-zero on any error or warning.
// Usage: node validate.mjs VALIDATOR_FOLDER FILE...
import { readFile } from "node:fs/promises";
import { createRequire } from "node:module";
import { basename } from "node:path";

const [folder, ...files] = process.argv.slice(2);
const validator = createRequire(`${folder}/`)("gltf-validator");
let errors = 0;
let warnings = 0;
for (const file of files) {
  const report = await validator.validateBytes(new Uint8Array(await readFile(file)));
  const { numErrors, numWarnings, messages } = report.issues;
  errors += numErrors;
  warnings += numWarnings;
  for (const message of messages.filter((each) => each.severity <= 1)) {
    console.log(`${file}: ${message.pointer ?? ""}: ${message.code}: ${message.message}`);
  }
  if (numErrors + numWarnings > 0) console.log(`${basename(file)}: ${numErrors} errors, ${numWarnings} warnings`);
}
console.log(`${files.length} models: ${errors} errors, ${warnings} warnings`);
process.exit(files.length > 0 && errors + warnings === 0 ? 0 : 1);
