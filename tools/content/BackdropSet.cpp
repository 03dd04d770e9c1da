/*
 * Parses backdrop sources line by line into shared tiles and per-backdrop lists of steps, then
 * replays those steps onto bitmaps. Read may run for several files and adds to the same two lists;
 * Render comes after the last of them, because tile names are resolved only there. Mistakes are
 * reported with the file and line of the directive at fault, which is why tiles and steps carry
 * both.
 */
#include "tools/content/BackdropSet.h"

#include <tuple>

#include "tools/content/GridRows.h"
#include "tools/content/SourceError.h"

namespace BrolloContent {

void BackdropSet::Read(const SourceFile& file, const Palette& palette, const std::string& topic) {
    // Starts null for each file, so a step can't continue a backdrop begun in an earlier file.
    Backdrop* current = nullptr;
    for (size_t i = 0; i < file.Lines.size(); ++i) {
        const auto& line = file.Lines[i];
        // Picture rows have to be consumed by GridRows::Take, which is handed the loop index. An
        // indented row that turns up here belongs to no tile or grid.
        if (SourceFile::IsIndented(line.Text) && !SourceFile::IsBlankOrComment(line.Text))
            file.Fail(line.Number, "an indented row must follow a tile or grid line");
        auto words = SourceFile::Words(line.Text);
        if (words.empty()) continue;
        const std::string& verb = words[0];
        auto need = [&](size_t n, const char* form) {
            if (words.size() != n) file.Fail(line.Number, std::string("written ") + form);
        };
        auto number = [&](size_t w) { return file.ToInt(words[w], line.Number, "a position or size"); };
        if (verb == "tile") {
            need(2, "tile NAME");
            // The list spans all files read so far, so a name clashes across files too; the
            // message points at the first definition.
            for (const auto& t : tiles)
                if (t.Name == words[1])
                    file.Fail(line.Number, "tile " + words[1] + " is used twice (also " + t.File + ":" +
                                               std::to_string(t.Line) + ")");
            tiles.push_back({words[1], file.Name, line.Number, GridRows::Take(file, i).ToBitmap(palette, file)});
            continue;
        }
        if (verb == "backdrop") {
            need(3, "backdrop NAME WxH");
            backdrops.emplace_back();
            // Growing the vector can move its elements, so the pointer is taken afresh after every
            // emplace_back.
            current = &backdrops.back();
            current->Art.Name = words[1];
            current->Art.File = file.Name;
            current->Art.Line = line.Number;
            current->Art.Topic = topic;
            current->Art.Sheet = SheetName;
            std::tie(current->Width, current->Height) = file.ToSize(words[2], line.Number);
            continue;
        }
        // The code below dereferences current, so it relies on Fail not returning.
        if (!current) file.Fail(line.Number, "\"" + verb + "\" must follow a backdrop line");
        Step step;
        step.File = file.Name;
        step.Line = line.Number;
        if (verb == "fill") {
            need(6, "fill X Y W H COLOUR");
            step.What = Step::Kind::Fill;
            step.X = number(1), step.Y = number(2), step.W = number(3), step.H = number(4);
            step.Colour = palette.NamedColour(words[5], file, line.Number);
        } else if (verb == "stamp") {
            if (words.size() != 4 && !(words.size() == 5 && words[4] == "flip"))
                file.Fail(line.Number, "written stamp TILE X Y [flip]");
            step.What = Step::Kind::Stamp;
            step.TileName = words[1];
            step.X = number(2), step.Y = number(3);
            step.Flip = words.size() == 5;
        } else if (verb == "repeat") {
            need(6, "repeat TILE X Y W H");
            step.What = Step::Kind::Repeat;
            step.TileName = words[1];
            step.X = number(2), step.Y = number(3), step.W = number(4), step.H = number(5);
        } else if (verb == "grid") {
            need(3, "grid X Y");
            step.What = Step::Kind::Grid;
            step.X = number(1), step.Y = number(2);
            step.Picture = GridRows::Take(file, i).ToBitmap(palette, file);
        } else {
            file.Fail(line.Number, "unknown directive \"" + verb + "\"");
        }
        // Render allocates a W by H bitmap for a repeat, so a negative size has to be stopped
        // here. Stamps and grids take their size from their picture instead.
        if ((step.What == Step::Kind::Fill || step.What == Step::Kind::Repeat) && (step.W <= 0 || step.H <= 0))
            file.Fail(line.Number, "an area must have a positive size");
        current->Steps.push_back(std::move(step));
    }
}

// Looked up while rendering rather than reading, so a step may name a tile defined further down or
// in a later file. The error therefore uses the position saved in the step.
const BackdropSet::Tile& BackdropSet::FindTile(const Step& step) const {
    for (const auto& t : tiles)
        if (t.Name == step.TileName) return t;
    throw SourceError(step.File, step.Line, "unknown tile \"" + step.TileName + "\"");
}

std::vector<Artwork> BackdropSet::Render() const {
    std::vector<Artwork> out;
    for (const auto& backdrop : backdrops) {
        Bitmap picture(backdrop.Width, backdrop.Height);
        // Steps paint in source order, so later ones cover earlier ones.
        for (const auto& step : backdrop.Steps) {
            switch (step.What) {
                case Step::Kind::Fill:
                    // Fill replaces pixels without blending, so a transparent colour clears what
                    // was painted before.
                    picture.Fill(step.X, step.Y, step.W, step.H, step.Colour);
                    break;
                case Step::Kind::Grid:
                    picture.Draw(step.Picture, step.X, step.Y);
                    break;
                case Step::Kind::Stamp: {
                    const Tile& tile = FindTile(step);
                    picture.Draw(step.Flip ? tile.Picture.MirroredX() : tile.Picture, step.X, step.Y);
                    break;
                }
                case Step::Kind::Repeat: {
                    const Tile& tile = FindTile(step);
                    // The tiles go onto a bitmap of exactly the asked size, which cuts off the
                    // overhang. A 16x16 tile over a 40x20 area is drawn at x 0, 16, 32 and y 0,
                    // 16; the last column keeps 8 pixels and the last row 4.
                    Bitmap area(step.W, step.H);
                    for (int y = 0; y < step.H; y += tile.Picture.Height)
                        for (int x = 0; x < step.W; x += tile.Picture.Width) area.Draw(tile.Picture, x, y, false);
                    // This draw blends, so transparent tile pixels let the earlier steps show
                    // through.
                    picture.Draw(area, step.X, step.Y);
                    break;
                }
            }
        }
        // Works on a copy, so the stored backdrop gains no cell and Render can be called again.
        // The frame size must be read before the picture is moved away.
        Artwork art = backdrop.Art;
        art.FrameWidth = picture.Width;
        art.FrameHeight = picture.Height;
        art.Cells.push_back(std::move(picture));
        out.push_back(std::move(art));
    }
    return out;
}

}  // namespace BrolloContent
