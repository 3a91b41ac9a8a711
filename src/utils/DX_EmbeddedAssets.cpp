#include "utils/DX_EmbeddedAssets.h"

#include "embedded/EmbeddedFiles.h"

namespace {
std::span<const std::uint8_t> bytes(std::string_view path) {
    auto file = embedded::file(path);
    return {reinterpret_cast<const std::uint8_t*>(file.data()), file.size()};
}

std::string_view text(std::string_view path) {
    auto file = embedded::file(path);
    return {reinterpret_cast<const char*>(file.data()), file.size()};
}
}  // namespace

std::span<const std::uint8_t> DX_EmbeddedAssets::UniversalDesktop() {
    return bytes("startup/atlas.png");
}

std::string_view DX_EmbeddedAssets::Universal_XML() {
    return text("startup/atlas.xml");
}

std::span<const std::uint8_t> DX_EmbeddedAssets::Verdana(std::string_view face) {
    return bytes(face);
}

RG_StartupFiles DX_EmbeddedAssets::startupFiles() {
    RG_StartupFiles files;
    files.atlasPicture = UniversalDesktop();
    files.atlasXml = Universal_XML();
    files.bitmapFontXml = text("startup/verdana_bitmap.fnt");
    files.bitmapFontRegion = "FONT_VerdanaBitmap";
    files.verdanaRegular = Verdana("fonts/DejaVuSans.ttf");
    files.verdanaBold = Verdana("fonts/DejaVuSans-Bold.ttf");
    files.verdanaItalic = Verdana("fonts/DejaVuSans-Oblique.ttf");
    return files;
}
