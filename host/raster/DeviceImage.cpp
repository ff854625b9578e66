/*
 * Creates, draws and destroys device images, which are known outside by raw pointer. The map in
 * LiveImages owns them under their own address, so a handle is looked up there before it is
 * dereferenced, and a null or stale one is turned down.
 */
#include <NvxHost/raster/DeviceImage.h>

#include <NvxHost/model/TempFiles.h>

#include <unordered_map>

#include "core/Probes.h"
#include "core/Services.h"
#include "model/Pictures.h"
#include "raster/Port.h"

namespace {

auto& LiveImages() { return NvxHost::Service<std::unordered_map<const UDIIMG*, std::unique_ptr<UDIIMG>>>(); }

}  // namespace

UDIIMG* FOMUDIIMGCreateFromRIMAGE(const _RIMAGE& image) {
    if (NvxHost::Fails("FOMUDIIMGCreateFromRIMAGE")) return nullptr;
    QlmRip::Image copy = NvxHost::NewImage(image.type, RIPGetWidth(image), RIPGetHeight(image));
    if (!copy) return nullptr;
    copy->surface->writePixels(image.Pixels(), 0, 0);
    copy->alpha = image.alpha;
    copy->resolution = image.resolution;

    auto made = std::make_unique<UDIIMG>(UDIIMG{std::move(copy)});
    UDIIMG* handle = made.get();
    LiveImages().emplace(handle, std::move(made));
    return handle;
}

void FOMUDIIMGDestroy(UDIIMG* image) {
    // The lookup has to come first, since shared can be read just from a living image. Shared
    // images survive this call.
    if (LiveImages().contains(image) && !image->shared) LiveImages().erase(image);
}

const _RIMAGE* UDIIMGGetBaseImage(const UDIIMG* image) {
    return LiveImages().contains(image) ? image->base.get() : nullptr;
}

bool FOMUDIUTLDrawImageFromUDIIMG(void* port, const UDIIMG* image, const RECT& rect) {
    const NvxHost::Port* target = NvxHost::Port::From(port);
    const _RIMAGE* base = UDIIMGGetBaseImage(image);
    if (!target || !base) return false;
    NvxHost::DrawImage(target->Canvas(), *base, target->ToDevice(rect), NvxHost::FilterFor(target->context));
    return true;
}

void FILLD_ZapTmpFileUdiImage(unsigned id) {
    // The bitmap is found by its id, so this comes before the entry for that id is erased.
    FOMUDIIMGDestroy(NvxHost::FindBitmap(id));
    TMPDeleteTmpFile(id);
}
