#pragma once
// How often the copy page shows its progress: at most once per interval, so that a run of many
// small files is not spent repainting labels and bars. Pure: no windows.h.

namespace setup {

class TDisplayPace {
public:
    explicit TDisplayPace(unsigned intervalMs) : interval_(intervalMs) {}

    // Whether to show now, `nowMs` being a millisecond clock that may wrap round: true at the
    // first call and whenever the interval has passed since the last true answer.
    bool Due(unsigned nowMs);
    // The next call is due whatever the time.
    void Reset() { started_ = false; }

private:
    unsigned interval_;
    unsigned last_ = 0;
    bool started_ = false;
};

}  // namespace setup
