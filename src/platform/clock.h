#pragma once

#include <cmath>

#include "core/date_time.h"

namespace tembarol {

class Clock {
public:
    virtual ~Clock() = default;

    /// The local date and time.
    virtual DateTime now() const = 0;
};

class SystemClock final : public Clock {
public:
    DateTime now() const override;
};

/// A clock that moves only when told to, for runs that must repeat exactly.
class ManualClock final : public Clock {
public:
    explicit ManualClock(DateTime start = {2026, 1, 1, 12}) : start_(start) {}

    DateTime now() const override {
        constexpr double rounding = 1e-6;  // Sixty steps of 1/60 make a whole second.
        return start_.plusSeconds(static_cast<std::int64_t>(std::floor(elapsed_ + rounding)));
    }
    void set(DateTime time) { *this = ManualClock(time); }
    void advance(double seconds) { elapsed_ += seconds; }

private:
    DateTime start_;
    double elapsed_ = 0;
};

}  // namespace tembarol
