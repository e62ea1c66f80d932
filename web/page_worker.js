// The sheet worker seen from the page: started from the worker's scripts
// embedded in the page as text (a page opened from file:// can start a
// worker only from a blob: URL) with the module the page compiled once;
// requests as promises; a long request given up by starting a new worker.
"use strict";

function decodeBase64(text) {
  const binary = atob(text.trim());
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
  return bytes;
}

// A request that a newer one replaced: nothing to show for it.
class GivenUp extends Error {}

class SheetWorker {
  // Resolves once the worker has the module: { worker, choices }.
  static async start(moduleText, workerSource) {
    const module = await WebAssembly.compile(decodeBase64(moduleText));
    const url = URL.createObjectURL(new Blob([workerSource], { type: "text/javascript" }));
    const sheetWorker = new SheetWorker(module, url);
    sheetWorker.choices = await sheetWorker.launched;
    return sheetWorker;
  }

  constructor(module, url) {
    this.module = module;
    this.url = url;
    this.nextId = 1;
    this.pending = new Map(); // id -> { resolve, reject }
    this.busySince = 0; // when the oldest request under way was asked
    this.launch();
  }

  launch() {
    this.worker = new Worker(this.url);
    this.launched = new Promise((resolve, reject) => {
      this.worker.onerror = (event) => {
        event.preventDefault();
        const error = new Error(event.message || "der Worker startet nicht");
        reject(error);
        for (const waiting of this.pending.values()) waiting.reject(error);
        this.pending.clear();
      };
      this.worker.onmessage = (event) => {
        const message = event.data;
        if (message.ready || message.failed) {
          if (message.ready) resolve(message.ready);
          else reject(new Error(message.failed));
          return;
        }
        const waiting = this.pending.get(message.id);
        this.pending.delete(message.id);
        if (waiting) waiting.resolve(message);
      };
    });
    this.worker.postMessage({ module: this.module });
  }

  // The worker's answer to `request` (see sheet_worker.js).
  async ask(request) {
    await this.launched;
    const id = this.nextId++;
    if (this.pending.size === 0) this.busySince = performance.now();
    return new Promise((resolve, reject) => {
      this.pending.set(id, { resolve, reject });
      this.worker.postMessage({ id, ...request });
    });
  }

  // Milliseconds the worker has been at the requests under way; 0 when idle.
  get busyFor() {
    return this.pending.size > 0 ? performance.now() - this.busySince : 0;
  }

  // Ends every request under way (they reject with GivenUp) and starts anew.
  giveUp() {
    this.worker.terminate();
    for (const waiting of this.pending.values()) waiting.reject(new GivenUp());
    this.pending.clear();
    this.launch();
  }
}
