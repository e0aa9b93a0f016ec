/*
 * Turns SVG files into textures and sprite descriptions in two stages. PackSvg draws one picture
 * and either finishes it with its own texture or leaves its PNG under RasterName. PackAtlas then
 * picks up those PNGs, so PackSvg must have run for each of its pictures first. It sorts them by
 * height, and for each page chooses a width, lays out as many as fit and writes the page with its
 * sprites.
 */
#include "packer/SpriteRecipes.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <span>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/Error.h"
#include "engine/services/Png.h"
#include "packer/Job.h"
#include "packer/SourceTree.h"
#include "packer/Tool.h"

namespace Kovra::Packing {

namespace {

// The longest side a picture may have in an atlas. With its padding this must stay within
// MaxPageSide, or PackAtlas could meet a picture that fits on no page and would never finish.
constexpr int MaxSharedSide = 512;
constexpr int MaxPageSide = 2048;
/// Around each sprite, so that filtering never reaches its neighbour.
constexpr int Padding = 2;

/// The value of every attribute of that name in a piece of XML.
std::vector<std::string> Attributes(std::string_view xml, const std::string& name) {
    std::vector<std::string> values;
    for (size_t at = 0; (at = xml.find(name + "=", at)) != xml.npos;) {
        // Skips the name, the equals sign and the opening quote, so that xml[at - 1] is the quote
        // that must also close the value. In href="a.png" this moves from 0 to 6, and the value
        // ends before the quote at 11. Since only the end of a name is compared, "href" finds
        // xlink:href too.
        at += name.size() + 2;
        if (at >= xml.size()) break;
        values.emplace_back(xml.substr(at, xml.find(xml[at - 1], at) - at));
    }
    return values;
}

// The numbers passed in are the defaults and also set how many are required. They must be
// separated by spaces: "4 4 4 4" is a valid border, while "4,4,4,4" stops at the first comma and
// throws.
std::vector<double> Numbers(std::string_view tag, const std::string& name,
                            std::vector<double> numbers) {
    for (const std::string& value : Attributes(tag, name)) {
        std::istringstream stream(value);
        for (double& number : numbers) stream >> number;
        // A failed stream means too few numbers or something that is not a number; a further word
        // means too many.
        if (std::string rest; !stream || stream >> rest) {
            throw Error("{} needs {} numbers, not \"{}\"", name, numbers.size(), value);
        }
    }
    return numbers;
}

/// What the `data-` attributes of an SVG's root element say.
struct SpriteSettings {
    std::vector<double> Border;
    std::vector<double> Pivot;
    bool WantsOwnTexture;

    explicit SpriteSettings(std::string_view svg) {
        // Without an "<svg" the root becomes empty and the defaults apply. Cutting at the first
        // '>' keeps attributes of inner elements out.
        const size_t start = std::min(svg.find("<svg"), svg.size());
        const std::string_view root = svg.substr(start, svg.find('>', start) - start);
        Border = Numbers(root, "data-border", {0, 0, 0, 0});
        Pivot = Numbers(root, "data-pivot", {0.5, 0.5});
        WantsOwnTexture = Attributes(root, "data-atlas") == std::vector<std::string>{"none"};
    }
};

// Left and Top locate the image itself, inside its padding. Shelve sets them; they stay 0 for a
// picture with its own texture.
struct Picture {
    std::string Source;
    SpriteSettings Settings;
    Bitmap Image;
    int Left = 0;
    int Top = 0;

    int PaddedWidth() const { return Image.Width + 2 * Padding; }
    int PaddedHeight() const { return Image.Height + 2 * Padding; }
};

/// Reads an SVG, and makes the files that it links to inputs too.
SpriteSettings ReadSvg(Job& job, const std::string& source) {
    const std::string svg = job.Read(source);
    for (const std::string& link : Attributes(svg, "href")) {
        // "shapes.svg#star" depends on shapes.svg, whereas "#star" points into the same SVG and
        // leaves nothing to add.
        const std::string file = link.substr(0, link.find('#'));
        if (file.empty() || file.starts_with("data:")) continue;
        job.Use((std::filesystem::path(source).parent_path() / file).generic_string());
    }
    return SpriteSettings(svg);
}

void WriteSprite(Job& job, const Picture& picture, const std::string& texture) {
    job.Write(WithExtension(picture.Source, ".sprite"),
              fmt::format(R"({{"texture":"{}","rect":[{},{},{},{}],"border":[{}],"pivot":[{}]}})",
                          texture, picture.Left, picture.Top, picture.Image.Width,
                          picture.Image.Height, fmt::join(picture.Settings.Border, ","),
                          fmt::join(picture.Settings.Pivot, ",")));
}

/// A width that makes the page about square.
int PageWidth(std::span<const Picture> pictures) {
    double area = 0;
    int widest = 0;
    for (const Picture& picture : pictures) {
        area += picture.PaddedWidth() * picture.PaddedHeight();
        widest = std::max(widest, picture.PaddedWidth());
    }
    // Four pictures of 100 x 100 are 104 x 104 with padding, an area of 43264 and a side of 208,
    // which rounds up to 256. The side is never less than the widest picture, so each fits on a
    // shelf.
    const auto side = static_cast<unsigned>(std::max<double>(widest, std::sqrt(area)));
    return std::min<int>(std::bit_ceil(side), MaxPageSide);
}

/// Lays pictures, tallest first, on shelves until the page is full. Returns those it placed.
std::span<Picture> Shelve(std::span<Picture> pictures, int pageWidth) {
    // Starting at the right edge makes the first picture open a shelf.
    int left = pageWidth;
    int top = 0;
    int bottom = 0;
    size_t count = 0;
    for (Picture& picture : pictures) {
        if (left + picture.PaddedWidth() > pageWidth) {
            left = 0;
            top = bottom;
            // The picture that opens a shelf sets its height, which holds only because none after
            // it is taller.
            bottom += picture.PaddedHeight();
            // This picture is not counted, so it and all after it wait for the next page.
            if (bottom > MaxPageSide) break;
        }
        picture.Left = left + Padding;
        picture.Top = top + Padding;
        left += picture.PaddedWidth();
        ++count;
    }
    return pictures.first(count);
}

void WritePage(Job& job, const std::string& texture, std::span<const Picture> pictures, int width) {
    int height = 0;
    for (const Picture& picture : pictures) {
        height = std::max(height, picture.Top + picture.Image.Height + Padding);
    }
    Bitmap page = Bitmap::Filled(width, height, {0, 0, 0, 0});
    for (const Picture& picture : pictures) {
        page.Paste(picture.Image, picture.Left, picture.Top, Padding);
        WriteSprite(job, picture, texture);
    }
    job.Write(texture + ".png", Png::Encode(page));
}

}  // namespace

void PackSvg(Job& job) {
    const SpriteSettings settings = ReadSvg(job, job.Name());
    const std::filesystem::path drawn = job.Scratch("drawn.png");
    RunTool({"rsvg-convert", "--output", drawn, job.Use(job.Name())});
    const std::string png = ReadWholeFile(drawn);
    const Picture picture{job.Name(), settings, Png::Decode(png)};

    const std::vector<double>& border = settings.Border;
    const int width = picture.Image.Width;
    const int height = picture.Image.Height;
    // The first and third borders share the width, the second and fourth the height. They may use
    // it up exactly: 20 and 20 fit a width of 40.
    if (border[0] + border[2] > width || border[1] + border[3] > height) {
        throw Error("data-border is larger than the picture, {} x {}", width, height);
    }
    // A longest side of 512 still goes to the atlas; 513 does not.
    if (settings.WantsOwnTexture || std::max(width, height) > MaxSharedSide) {
        const std::string texture = "Texture/" + WithExtension(job.Name());
        job.Write(texture + ".png", png);
        WriteSprite(job, picture, texture);
    } else {
        job.Write(RasterName(job.Name()), png);
    }
}

std::string RasterName(const std::string& svg) {
    return ".cache/" + WithExtension(svg, ".raster");
}

// "Art/Ui/Button/ok.svg" gives "Ui" and "Art/logo.svg", which lies in no subfolder, gives "Art".
// Outside Art the top folder counts: "Effects/a.svg" gives "Effects".
std::string AtlasGroup(const std::string& svg) {
    const std::string inArt = svg.starts_with("Art/") ? svg.substr(4) : svg;
    const size_t slash = inArt.find('/');
    return slash == inArt.npos ? "Art" : inArt.substr(0, slash);
}

void PackAtlas(Job& job, const std::vector<std::string>& svgs) {
    std::vector<Picture> pictures;
    for (const std::string& svg : svgs) {
        pictures.push_back({svg, ReadSvg(job, svg), Png::Decode(job.ReadOutput(RasterName(svg)))});
    }
    // A stable sort keeps pictures of equal height in the order given, so the same list gives the
    // same layout.
    std::ranges::stable_sort(pictures, std::greater{}, &Picture::PaddedHeight);

    std::span<Picture> waiting = pictures;
    for (int page = 1; !waiting.empty(); ++page) {
        // The width is worked out anew from what is left, so a last page with few pictures can be
        // narrower.
        const int width = PageWidth(waiting);
        const std::span<Picture> placed = Shelve(waiting, width);
        WritePage(job, page == 1 ? job.Name() : fmt::format("{}-{}", job.Name(), page), placed,
                  width);
        waiting = waiting.subspan(placed.size());
    }
}

}  // namespace Kovra::Packing
