// The game's sound on the browser's audio thread (an AudioWorklet): the page posts the mixer's
// output three game frames at a time (interleaved stereo, at the context's own rate) and this plays
// the pieces one after another. Before playing it waits until a little is in hand, so that an
// uneven frame leaves no gap; when it runs dry it waits again; when far too much piles up (a
// stall of the page) the oldest goes, so the sound keeps up with the game.
// Every half second it tells the page how much it played, how loud and how often it ran dry
// (for the tests and the measurements).
class SoundStream extends AudioWorkletProcessor {
  constructor() {
    super();
    this.blocks = [];
    this.at = 0;        // frames of blocks[0] already played
    this.queued = 0;    // frames in hand
    this.playing = false;
    this.played = 0;
    this.peak = 0;
    this.dry = 0;       // times it ran out while playing (a gap in the sound)
    this.sinceReport = 0;
    this.cushion = Math.round(sampleRate * 0.07);
    this.most = Math.round(sampleRate * 0.25);
    this.port.onmessage = (e) => {
      const block = e.data;
      if (!(block instanceof Float32Array) || block.length < 2) return;
      this.blocks.push(block);
      this.queued += block.length >> 1;
      while (this.queued > this.most && this.blocks.length > 1) {
        this.queued -= (this.blocks.shift().length >> 1) - this.at;
        this.at = 0;
      }
    };
  }

  process(inputs, outputs) {
    const out = outputs[0];
    const left = out[0], right = out[1] || out[0];
    const n = left.length;
    let i = 0;
    if (!this.playing && this.queued >= this.cushion) this.playing = true;
    if (this.playing) {
      while (i < n && this.blocks.length) {
        const b = this.blocks[0];
        const frames = b.length >> 1;
        const take = Math.min(n - i, frames - this.at);
        for (let k = 0, s = this.at * 2; k < take; k++, s += 2) {
          const l = b[s], r = b[s + 1];
          left[i + k] = l;
          right[i + k] = r;
          const m = Math.max(Math.abs(l), Math.abs(r));
          if (m > this.peak) this.peak = m;
        }
        i += take;
        this.at += take;
        this.queued -= take;
        if (this.at >= frames) {
          this.blocks.shift();
          this.at = 0;
        }
      }
      this.played += i;
      if (i < n) {
        this.playing = false;
        this.dry++;
      }
    }
    // The rest of the quantum stays silent (the outputs start zeroed).
    this.sinceReport += n;
    if (this.sinceReport >= sampleRate / 2) {
      this.sinceReport = 0;
      this.port.postMessage({played: this.played, peak: this.peak, dry: this.dry});
    }
    return true;
  }
}

registerProcessor('sound-stream', SoundStream);
