#include "core/Probes.h"

#include <NvxHarness/CallProbe.h>

#include <vector>

namespace NvxHarness {

struct ProbeList {
    static inline std::vector<CallProbe*> probes;

    static bool Report(std::string_view operation) {
        bool fails = false;
        for (CallProbe* probe : probes) {
            if (probe->operation_ == operation && ++probe->count_ > probe->lastGoodCall_) fails = true;
        }
        return fails;
    }
};

CallProbe::CallProbe(std::string operation) : operation_(std::move(operation)) { ProbeList::probes.push_back(this); }

CallProbe::~CallProbe() { std::erase(ProbeList::probes, this); }

}  // namespace NvxHarness

bool NvxHost::Fails(std::string_view operation) { return NvxHarness::ProbeList::Report(operation); }
