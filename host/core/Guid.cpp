#include <NvxHost/core/Guid.h>

#include <random>

namespace NvxUtils {

Guid Guid::Generate() {
    thread_local std::mt19937_64 engine = [] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device(), device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }();
    // Version 4, variant 1.
    Guid guid;
    guid.halves_ = {(engine() & ~0xF000ULL) | 0x4000ULL, engine() >> 2U | 1ULL << 63U};
    return guid;
}

NvxStringT Guid::ToString() const {
    std::array<wchar_t, 36> text{};
    std::size_t length = 0;
    for (unsigned digit = 0; digit < 32; ++digit) {
        if (digit == 8 || digit == 12 || digit == 16 || digit == 20) text[length++] = L'-';
        text[length++] = L"0123456789abcdef"[halves_[digit / 16] >> (60 - digit % 16 * 4) & 0xFU];
    }
    return NvxStringT(std::wstring_view(text.data(), length));
}

}  // namespace NvxUtils
