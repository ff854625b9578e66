#pragma once

#include <Nvx/Export.h>

#include <limits>
#include <string>

namespace NvxHarness {

/// While it lives, counts the calls of one host operation and can make them fail. The operations that can be probed
/// are those that call NvxHost::Fails with their name.
class NVX_API CallProbe {
public:
    explicit CallProbe(std::string operation);
    ~CallProbe();

    CallProbe(const CallProbe&) = delete;
    CallProbe& operator=(const CallProbe&) = delete;

    int Count() const { return count_; }
    /// Lets that many more calls succeed; all after them fail.
    void FailAfter(int calls) { lastGoodCall_ = count_ + calls; }

private:
    friend struct ProbeList;

    std::string operation_;
    int count_ = 0;
    int lastGoodCall_ = std::numeric_limits<int>::max();
};

/// While it lives, every call of the operation fails.
class Failing : public CallProbe {
public:
    explicit Failing(std::string operation) : CallProbe(std::move(operation)) { FailAfter(0); }
};

}  // namespace NvxHarness
