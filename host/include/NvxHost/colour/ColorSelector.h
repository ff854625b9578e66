#pragma once

#include <NvxHost/colour/Color.h>
#include <NvxHost/core/Guid.h>

#include <memory>

namespace colorUI {

/// The dialog in which the person chooses a colour.
class NVX_API IModalColorSelector {
public:
    /// Options: the pages that the dialog offers.
    static constexpr int kModels = 1;
    static constexpr int kPalettes = 2;
    /// The answers of DoModal.
    static constexpr int kConfirmed = 0;
    static constexpr int kCancelled = 1;

    /// Null when the dialog cannot be made.
    static std::unique_ptr<IModalColorSelector> Create(const WCmnUI_Guid& dialog);

    virtual ~IModalColorSelector() = default;
    virtual void SetColor(const CLR_COLORSPEC& color) = 0;
    /// The colour shown beside the chosen one, for comparison.
    virtual void SetReferenceColor(const CLR_COLORSPEC& color) = 0;
    /// Never null.
    virtual std::shared_ptr<CLR_COLORSPEC> GetColor() const = 0;
    virtual void SetOptions(int options) = 0;
    virtual int DoModal() = 0;
};

}  // namespace colorUI
