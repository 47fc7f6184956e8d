#pragma once

#include "core/services/Clock.h"

namespace zuz {

// The computer's clock.
class SystemClock final : public Clock {
public:
    DateTime utcNow() const override;
    DateTime localNow() const override;
};

} // namespace zuz
