/*
 * Converts pattern pictures between bytes, decoded images and entries in the temporary-file
 * registry. Art and bitmaps are interned: a map from the stored bytes to the id ensures that the
 * same bytes lead to the same entry. Reading goes from bytes through a decoder to the intern step,
 * and writing goes from an id back to bytes. An id of 0 or an empty result reports failure
 * throughout.
 */
#include "model/Pictures.h"

#include <NvxHost/model/TempFiles.h>
#include <NvxHost/raster/DeviceImage.h>

#include <include/codec/SkCodec.h>
#include <include/codec/SkJpegDecoder.h>
#include <include/codec/SkPngDecoder.h>
#include <include/core/SkData.h>
#include <include/core/SkStream.h>
#include <include/encode/SkPngEncoder.h>

#include <map>
#include <optional>

#include "core/Services.h"
#include "raster/Image.h"

namespace NvxHost {
namespace {

// Stored art is this mark, the number of shapes, and for each its colour, the number of its corners and their x and
// y. All are little-endian 32-bit words.
constexpr std::string_view kArtMark = "NvxArt1\n";
constexpr std::size_t kWordSize = 4;

// Entries by the stored form of their picture.
struct Interned {
    // The transparent comparison lets a string_view be looked up without first copying it into a
    // string.
    std::map<std::string, unsigned, std::less<>> art;
    std::map<std::string, unsigned, std::less<>> bitmaps;
};

unsigned RegisterShared(const NvxUtils::Any& picture) {
    const unsigned id = TMPRegisterPrivateData(picture);
    TMPSetTmpFileTag(id, kTmpTagShared);
    return id;
}

std::string Encode(const VectorArt& art) {
    std::string bytes(kArtMark);
    const auto put = [&](std::uint32_t word) {
        // The lowest byte goes first: 0x01020304 is stored as 04 03 02 01. Negative coordinates
        // wrap to unsigned words here, and DecodeArt casts them back.
        for (std::size_t i = 0; i < kWordSize; ++i) bytes.push_back(static_cast<char>(word >> 8 * i));
    };
    put(art.shapes.size());
    for (const VectorArt::Shape& shape : art.shapes) {
        put(shape.color);
        put(shape.corners.size());
        for (const POINT corner : shape.corners) {
            put(corner.x);
            put(corner.y);
        }
    }
    return bytes;
}

std::optional<VectorArt> DecodeArt(std::string_view bytes) {
    if (!bytes.starts_with(kArtMark)) return {};
    bytes.remove_prefix(kArtMark.size());

    bool sound = true;
    // Once a word is missing, sound stays false and each later call gives 0 without reading. Both
    // loops below test it, so a count far larger than the data ends them as soon as the bytes run
    // out.
    const auto take = [&] {
        std::uint32_t word = 0;
        sound = sound && bytes.size() >= kWordSize;
        if (!sound) return word;
        for (std::size_t i = 0; i < kWordSize; ++i) word |= std::uint32_t{static_cast<std::uint8_t>(bytes[i])} << 8 * i;
        bytes.remove_prefix(kWordSize);
        return word;
    };

    VectorArt art;
    for (std::uint32_t shapes = take(); sound && shapes > 0; --shapes) {
        VectorArt::Shape& shape = art.shapes.emplace_back();
        shape.color = take();
        for (std::uint32_t corners = take(); sound && corners > 0; --corners) {
            // Braces fix the order of evaluation from left to right, so x is read before y.
            // Ordinary function arguments would not promise that.
            shape.corners.push_back({static_cast<std::int32_t>(take()), static_cast<std::int32_t>(take())});
        }
    }
    // Bytes left over after the last shape also make the art invalid.
    return sound && bytes.empty() ? std::optional(std::move(art)) : std::nullopt;
}

std::int64_t BigEndian(std::string_view bytes) {
    std::int64_t number = 0;
    // The cast to unsigned keeps bytes from 0x80 up from being sign-extended. The bytes 01 2C give
    // 1 * 256 + 44 = 300; no bytes give 0.
    for (const char byte : bytes) number = number << 8 | static_cast<std::uint8_t>(byte);
    return number;
}

// Dots per kilometre, from the "pHYs" chunk of a PNG file or the JFIF header of a JPEG file.
std::optional<std::int32_t> StatedResolution(std::string_view file) {
    // The start is limited to the file size because substr throws beyond it. Fields past the end
    // come out short or empty instead.
    const auto field = [&](std::size_t at, std::size_t size) { return file.substr(std::min(at, file.size()), size); };
    if (field(6, 4) == "JFIF") {
        const std::int64_t unit = BigEndian(field(13, 1));
        // Unit 1 is dots per inch and 2 dots per centimetre; any other value states only an aspect
        // ratio. With 100,000 centimetres to the kilometre, 118 per centimetre becomes 11,800,000.
        // Only the horizontal density is used.
        if (unit != 1 && unit != 2) return std::nullopt;
        return NvxMath::Saturate(BigEndian(field(14, 2)) * (unit == 1 ? kInchesPerKilometre : 100'000));
    }
    // Each chunk is its length, its name, its data and a checksum.
    for (std::size_t at = 8; field(1, 3) == "PNG" && at < file.size(); at += 12 + BigEndian(field(at, 4))) {
        // The walk starts after the 8-byte signature and steps over 12 bytes of framing plus the
        // data, so a first chunk with 13 data bytes leads to 8 + 12 + 13 = 33. In "pHYs" the
        // horizontal density begins at offset 8 and the unit is at 16, where 1 means metres. Thus
        // 3,780 per metre becomes 3,780,000.
        const bool perMetre = field(at + 4, 4) == "pHYs" && BigEndian(field(at + 16, 1)) == 1;
        if (perMetre) return NvxMath::Saturate(BigEndian(field(at + 8, 4)) * 1000);
    }
    return std::nullopt;
}

unsigned InternEncoded(std::string_view bytes, const _RIMAGE& image) {
    auto& bitmaps = Service<Interned>().bitmaps;
    if (const auto found = bitmaps.find(bytes); found != bitmaps.end()) return found->second;

    UDIIMG* picture = FOMUDIIMGCreateFromRIMAGE(image);
    // Nothing is stored on failure, so the same bytes can be tried again.
    if (!picture) return 0;
    picture->shared = true;
    return bitmaps.emplace(bytes, RegisterShared(NvxUtils::Any(picture))).first->second;
}

}  // namespace

std::string EncodePng(const _RIMAGE& image) {
    SkDynamicMemoryWStream stream;
    if (!SkPngEncoder::Encode(&stream, image.Pixels(), {})) return {};
    std::string bytes(stream.bytesWritten(), '\0');
    stream.copyTo(bytes.data());
    return bytes;
}

QlmRip::Image DecodeImage(std::string_view bytes) {
    static constexpr SkCodecs::Decoder kDecoders[] = {SkPngDecoder::Decoder(), SkJpegDecoder::Decoder()};
    // The data object only points at the caller's bytes. That is enough because the codec does not
    // outlive this call.
    const auto codec = SkCodec::MakeFromData(SkData::MakeWithoutCopy(bytes.data(), bytes.size()), kDecoders);
    if (!codec) return {};

    const SkImageInfo info = codec->getInfo();
    QlmRip::Image image =
        NewImage(info.isOpaque() ? QlmRip::ImageType::RGB : QlmRip::ImageType::RGBA, info.width(), info.height());
    // Anything short of full success is refused, so a truncated file gives no image even if some
    // rows were decoded.
    if (!image || codec->getPixels(image->Pixels()) != SkCodec::kSuccess) return {};
    image->resolution = StatedResolution(bytes).value_or(image->resolution);
    return image;
}

unsigned InternArt(VectorArt art) {
    // Indexing adds an entry with id 0 for new art, and the reference lets the real id be filled
    // in. The key has to be encoded before the art is moved away on the next line.
    unsigned& id = Service<Interned>().art[Encode(art)];
    if (!id) id = RegisterShared(NvxUtils::Any(std::make_shared<const VectorArt>(std::move(art))));
    return id;
}

std::shared_ptr<const VectorArt> FindArt(unsigned id) {
    return NvxUtils::any_cast_or(TMPGetPrivateData(id), std::shared_ptr<const VectorArt>());
}

std::string ArtToBytes(unsigned id) {
    const auto art = FindArt(id);
    return art ? Encode(*art) : std::string();
}

unsigned ArtFromBytes(std::string_view bytes) {
    std::optional<VectorArt> art = DecodeArt(bytes);
    return art ? InternArt(std::move(*art)) : 0;
}

bool IsArt(std::string_view bytes) { return DecodeArt(bytes).has_value(); }

unsigned InternBitmap(const _RIMAGE& image) {
    // The key is the PNG encoding, so equal pixels share an entry. A file read by BitmapFromBytes
    // is keyed by its own bytes and may have a separate one.
    const std::string bytes = EncodePng(image);
    return bytes.empty() ? 0 : InternEncoded(bytes, image);
}

UDIIMG* FindBitmap(unsigned id) {
    auto* picture = NvxUtils::any_cast_or<UDIIMG*>(TMPGetPrivateData(id), nullptr);
    // An image without a base image counts as no picture.
    return UDIIMGGetBaseImage(picture) ? picture : nullptr;
}

std::string BitmapToBytes(unsigned id) {
    const UDIIMG* picture = FindBitmap(id);
    if (!picture) return {};
    for (const auto& [bytes, internedId] : Service<Interned>().bitmaps) {
        // Searches by picture, as the map is keyed by bytes. This returns a JPEG file as it was
        // read; only pictures that were not interned are encoded anew.
        if (FindBitmap(internedId) == picture) return bytes;
    }
    return EncodePng(*picture->base);
}

unsigned BitmapFromBytes(std::string_view bytes) {
    const QlmRip::Image image = DecodeImage(bytes);
    return image ? InternEncoded(bytes, *image) : 0;
}

}  // namespace NvxHost
