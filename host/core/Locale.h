#pragma once

namespace NvxHost {

/// How the user writes numbers.
struct NumberFormat {
    wchar_t decimal = L'.';
    wchar_t grouping = L',';
};

}  // namespace NvxHost
