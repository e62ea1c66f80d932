// Where the page keeps a sheet: the values of the sheet shown, its seed
// among them, in the address after "#" (a reload, Back, or the address sent
// to a colleague shows the same sheet; the part after "#" never reaches a web
// server), and the last values but the seed in the browser's storage for
// the next visit. Values are { id: text or true/false }, by control.
"use strict";

const kStorageKey = "spurpunkte-blatt/werte";
const kYes = "ja";
const kNo = "nein";

// The values in the address, or null when it holds none.
function addressValues() {
  const fields = new URLSearchParams(location.hash.slice(1));
  if ([...fields.keys()].length === 0) return null;
  const values = {};
  for (const [id, text] of fields) values[id] = text === kYes ? true : text === kNo ? false : text;
  return values;
}

function addressOf(values) {
  const fields = new URLSearchParams();
  for (const [id, value] of Object.entries(values)) {
    fields.set(id, value === true ? kYes : value === false ? kNo : value);
  }
  return location.href.split("#")[0] + "#" + fields.toString();
}

// A new entry in the history for a new sheet, so that Back shows the one
// before; the same entry for the same sheet with other options.
function keepInAddress(values, newEntry) {
  const address = addressOf(values);
  if (address === location.href) return;
  if (newEntry) history.pushState(null, "", address);
  else history.replaceState(null, "", address);
}

// Storage may be refused (a browser's privacy setting): the page works
// without it.
function storedValues() {
  try {
    const values = JSON.parse(localStorage.getItem(kStorageKey));
    return values && typeof values === "object" ? values : null;
  } catch {
    return null;
  }
}

function store(values) {
  try {
    localStorage.setItem(kStorageKey, JSON.stringify(values));
  } catch {
    // Not kept: the next visit starts from the defaults.
  }
}
