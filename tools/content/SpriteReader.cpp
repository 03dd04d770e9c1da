/*
 * Parses sprite text line by line into Artwork records, stopping at the first mistake with an
 * error tied to a source line. Read keeps one sprite open in a Pending and adds each directive to
 * it; the next sprite line, or the end of the input, hands it to Finish. Checks on a single line
 * run as it is read; those that need the whole sprite, such as frame and marker ranges, wait for
 * Finish, so cells may follow the sequences that use them.
 */
#include "tools/content/SpriteReader.h"

#include <cstdlib>

#include "tools/content/GridRows.h"

namespace BrolloContent {

namespace {

// A sprite still being read. CellLines, SequenceLines and MarkerLines run parallel to the cells,
// sequences and markers in Art: entry i holds the source line of item i, so whatever adds an item
// must also add its line.
struct Pending {
    Artwork Art;
    int SizeLine = 0;
    bool HasSize = false;
    int DeclaredWidth = 0, DeclaredHeight = 0;
    std::vector<int> CellLines;
    std::vector<int> SequenceLines;
    std::vector<int> MarkerLines;
};

// Splits at commas and checks each part before it is narrowed to a byte. Alpha keeps its preset
// 255 when only three parts are given: "255,0,128" yields A = 255, while "10,20" leaves count at 2
// and fails.
Rgba ParseColour(const SourceFile& file, const std::string& word, int line) {
    Rgba c;
    int parts[4] = {0, 0, 0, 255};
    size_t start = 0;
    int count = 0;
    while (count < 4) {
        size_t comma = word.find(',', start);
        std::string piece = word.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        parts[count++] = file.ToInt(piece, line, "a marker colour part");
        if (parts[count - 1] < 0 || parts[count - 1] > 255) file.Fail(line, "a marker colour part is 0..255");
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (count < 3) file.Fail(line, "a marker colour is written R,G,B or R,G,B,A");
    c.R = static_cast<uint8_t>(parts[0]);
    c.G = static_cast<uint8_t>(parts[1]);
    c.B = static_cast<uint8_t>(parts[2]);
    c.A = static_cast<uint8_t>(parts[3]);
    return c;
}

// Reads X,Y and an optional cell: "3,5@2" gives X 3, Y 5 and Cell 2, and without the @ the point
// keeps its default Cell. Ranges are checked in Finish, once the cell size and count are known.
MarkerPoint ParsePoint(const SourceFile& file, const std::string& word, int line) {
    MarkerPoint point;
    size_t comma = word.find(',');
    size_t at = word.find('@');
    if (comma == std::string::npos) file.Fail(line, "a marker point is written X,Y or X,Y@CELL, not \"" + word + "\"");
    point.X = file.ToInt(word.substr(0, comma), line, "a marker x");
    std::string y = word.substr(comma + 1, at == std::string::npos ? std::string::npos : at - comma - 1);
    point.Y = file.ToInt(y, line, "a marker y");
    if (at != std::string::npos) point.Cell = file.ToInt(word.substr(at + 1), line, "a marker cell");
    return point;
}

// Closes one sprite: takes the frame size from cell 0, runs the checks that need the whole sprite,
// then moves the artwork into out. The Pending's Art is left moved-from, so the caller must
// replace or drop it.
void Finish(const SourceFile& file, Pending& p, std::vector<Artwork>& out) {
    Artwork& art = p.Art;
    if (art.Cells.empty()) file.Fail(art.Line, "sprite " + art.Name + " has no cell");
    art.FrameWidth = art.Cells[0].Width;
    art.FrameHeight = art.Cells[0].Height;
    for (size_t i = 0; i < art.Cells.size(); ++i)
        if (art.Cells[i].Width != art.FrameWidth || art.Cells[i].Height != art.FrameHeight)
            file.Fail(p.CellLines[i], "cell " + std::to_string(i) + " is " + std::to_string(art.Cells[i].Width) + "x" +
                                          std::to_string(art.Cells[i].Height) + " where cell 0 is " +
                                          std::to_string(art.FrameWidth) + "x" + std::to_string(art.FrameHeight));
    if (p.HasSize && (p.DeclaredWidth != art.FrameWidth || p.DeclaredHeight != art.FrameHeight))
        file.Fail(p.SizeLine, "the cells are " + std::to_string(art.FrameWidth) + "x" +
                                  std::to_string(art.FrameHeight) + ", not the size given");
    int count = static_cast<int>(art.Cells.size());
    for (size_t s = 0; s < art.Sequences.size(); ++s) {
        // A frame may be negative; its magnitude has to be a cell index. With 4 cells, -3 to 3
        // pass and 4 or -4 fails.
        for (int frame : art.Sequences[s].Frames)
            if (std::abs(frame) >= count)
                file.Fail(p.SequenceLines[s], "frame " + std::to_string(frame) + " is out of range: " + art.Name +
                                                  " has " + std::to_string(count) + " cells");
        // Looking only at earlier sequences puts the error on the second use of a name.
        for (size_t t = 0; t < s; ++t)
            if (art.Sequences[t].Name == art.Sequences[s].Name)
                file.Fail(p.SequenceLines[s], "sequence " + art.Sequences[s].Name + " is used twice in " + art.Name);
    }
    if (art.IsPlain() && art.IsFramed())
        file.Fail(art.Line, "a plain image has one cell and no sequences; put " + art.Name + " on a sheet");
    for (size_t m = 0; m < art.Markers.size(); ++m)
        for (const auto& colour : art.Markers[m].Colours)
            for (const auto& point : colour.Points) {
                if (point.Cell < 0 || point.Cell >= count)
                    file.Fail(p.MarkerLines[m], "marker cell " + std::to_string(point.Cell) + " is out of range");
                if (point.X < 0 || point.Y < 0 || point.X >= art.FrameWidth || point.Y >= art.FrameHeight)
                    file.Fail(p.MarkerLines[m], "marker point " + std::to_string(point.X) + "," +
                                                    std::to_string(point.Y) + " lies outside the cell");
            }
    out.push_back(std::move(art));
}

}  // namespace

std::vector<Artwork> SpriteReader::Read(const SourceFile& file, const Palette& palette, const std::string& topic) {
    std::vector<Artwork> out;
    // Defaults copied into each sprite as it opens. They can change only before the first sprite
    // line, because from then on current is set and a sheet or scale line alters that sprite
    // alone.
    std::string sheet;
    int scale = 1;
    std::optional<Pending> current;
    for (size_t i = 0; i < file.Lines.size(); ++i) {
        const auto& line = file.Lines[i];
        // Indented rows belong to a grid cell and must be consumed with it; one that reaches this
        // loop has no cell to join. Indented comments are let through.
        if (SourceFile::IsIndented(line.Text) && !SourceFile::IsBlankOrComment(line.Text))
            file.Fail(line.Number, "an indented row must follow a cell");
        auto words = SourceFile::Words(line.Text);
        if (words.empty()) continue;
        const std::string& verb = words[0];
        auto need = [&](size_t n, const char* form) {
            if (words.size() < n) file.Fail(line.Number, std::string("written ") + form);
        };
        if (verb == "sprite") {
            need(2, "sprite NAME");
            // Finish has to run before emplace, which destroys the previous sprite.
            if (current) Finish(file, *current, out);
            current.emplace();
            current->Art.Name = words[1];
            current->Art.File = file.Name;
            current->Art.Line = line.Number;
            current->Art.Topic = topic;
            current->Art.Sheet = sheet;
            current->Art.Scale = scale;
            continue;
        }
        if (verb == "sheet" || verb == "scale") {
            need(2, "sheet NAME / scale N");
            if (verb == "sheet") {
                // The word plain is stored as an empty sheet name, the same state the plain
                // directive sets.
                std::string value = words[1] == "plain" ? "" : words[1];
                (current ? current->Art.Sheet : sheet) = value;
            } else {
                int value = file.ToInt(words[1], line.Number, "a scale");
                if (value < 1 || value > 16) file.Fail(line.Number, "a scale is 1..16");
                (current ? current->Art.Scale : scale) = value;
            }
            continue;
        }
        if (!current) file.Fail(line.Number, "\"" + verb + "\" must follow a sprite line");
        Artwork& art = current->Art;
        if (verb == "size") {
            need(2, "size WxH");
            auto [w, h] = file.ToSize(words[1], line.Number);
            current->HasSize = true;
            current->SizeLine = line.Number;
            current->DeclaredWidth = w;
            current->DeclaredHeight = h;
        } else if (verb == "columns") {
            need(2, "columns N");
            art.Columns = file.ToInt(words[1], line.Number, "a column count");
            if (art.Columns < 1) file.Fail(line.Number, "a column count is at least 1");
        } else if (verb == "plain") {
            art.Sheet.clear();
        } else if (verb == "cell") {
            current->CellLines.push_back(line.Number);
            if (words.size() >= 3 && (words[1] == "copy" || words[1] == "flip")) {
                int source = file.ToInt(words[2], line.Number, "a cell number");
                // Only cells already read can be sources, so the first cell cannot be a copy: with
                // no cells yet, even 0 is out of range.
                if (source < 0 || source >= static_cast<int>(art.Cells.size()))
                    file.Fail(line.Number, "cell " + words[2] + " is out of range: only " +
                                               std::to_string(art.Cells.size()) + " cells come before");
                Bitmap copy = art.Cells[source];
                art.Cells.push_back(words[1] == "flip" ? copy.MirroredX() : copy);
            } else if (words.size() == 1) {
                // The rows below the cell line have to be taken here, with i moved past them, or
                // the loop would meet them next and reject them as indented.
                art.Cells.push_back(GridRows::Take(file, i).ToBitmap(palette, file));
            } else {
                file.Fail(line.Number, "written cell, cell copy N or cell flip N");
            }
        } else if (verb == "seq") {
            need(3, "seq NAME FRAMES... [speed S] [once]");
            Sequence sequence;
            sequence.Name = words[1];
            // Frames and options may be mixed: "seq walk 0 1 2 1 speed 8 once" gives Frames 0, 1,
            // 2, 1, Speed 8 and Loop false. The number after speed is stepped over so that it is
            // not read again as a frame.
            for (size_t w = 2; w < words.size(); ++w) {
                if (words[w] == "once") {
                    sequence.Loop = false;
                } else if (words[w] == "speed") {
                    if (w + 1 >= words.size()) file.Fail(line.Number, "speed needs a number");
                    sequence.Speed = file.ToNumber(words[++w], line.Number, "a speed");
                    if (sequence.Speed < 0) file.Fail(line.Number, "a speed cannot be negative");
                } else {
                    sequence.Frames.push_back(file.ToInt(words[w], line.Number, "a frame"));
                }
            }
            if (sequence.Frames.empty()) file.Fail(line.Number, "sequence " + sequence.Name + " has no frame");
            art.Sequences.push_back(sequence);
            current->SequenceLines.push_back(line.Number);
        } else if (verb == "marker") {
            need(4, "marker SET R,G,B[,A] X,Y[@CELL]...");
            MarkerColour colour;
            colour.Colour = ParseColour(file, words[2], line.Number);
            for (size_t w = 3; w < words.size(); ++w) colour.Points.push_back(ParsePoint(file, words[w], line.Number));
            // Each marker line makes its own set with one colour, even when the name repeats,
            // which keeps MarkerLines matched one to one with Markers.
            MarkerSet set;
            set.Name = words[1];
            set.Colours.push_back(colour);
            art.Markers.push_back(set);
            current->MarkerLines.push_back(line.Number);
        } else {
            file.Fail(line.Number, "unknown directive \"" + verb + "\"");
        }
    }
    if (current) Finish(file, *current, out);
    return out;
}

}  // namespace BrolloContent
