/*
 * Turns a folder of text sources into finished files held in memory, then brings an output folder
 * into line with them. Build reads the palette and the sheet plan first, since parsing and packing
 * depend on them, then collects pictures and sounds, checks their names, packs the sheets and
 * encodes the results. The lookup tables and member lists point into the vectors of pictures and
 * sounds, so neither vector may grow once the name checks begin. Build writes nothing to disk, so
 * a mistake in a source stops the run before Write has touched the output.
 */
#include "tools/content/ContentBuilder.h"

#include <algorithm>
#include <fstream>
#include <future>
#include <map>
#include <set>

#include "tools/content/Artwork.h"
#include "tools/content/BackdropSet.h"
#include "tools/content/ContactSheet.h"
#include "tools/content/FontReader.h"
#include "tools/content/ManifestWriter.h"
#include "tools/content/Palette.h"
#include "tools/content/RoomLayouts.h"
#include "tools/content/SheetPacker.h"
#include "tools/content/SoundReader.h"
#include "tools/content/SourceError.h"
#include "tools/content/SpriteReader.h"
#include "tools/content/Synth.h"

namespace BrolloContent {

namespace fs = std::filesystem;

namespace {

// Write deletes stale files only below these folders; whatever lies elsewhere in the output folder
// is never removed.
const char* const OwnedFolders[] = {"Textures", "Audio", "ContactSheets"};

struct SheetOptions {
    bool Mask = false, Readable = false;
};

/// What sheets.txt says: the options of packed sheets, and which of the sources' sheets are gathered
/// onto another, so that pictures drawn together come from one texture.
struct SheetPlan {
    // The line number is kept because the chain check and the check for unused sheets run after
    // parsing and still have to report where the gathering was written.
    struct Gathering {
        std::string Onto;
        int Line = 0;
    };
    std::map<std::string, SheetOptions> Options;
    std::map<std::string, Gathering> GatheredOnto;  // by the sources' sheet name

    // For "sheet ui mask from icons buttons" the option loop takes "mask" and stops at "from", and
    // the last loop then maps both "icons" and "buttons" to "ui".
    static SheetPlan Read(const SourceFile& file) {
        SheetPlan plan;
        for (const auto& line : file.Lines) {
            auto words = SourceFile::Words(line.Text);
            if (words.empty()) continue;
            if (words[0] != "sheet" || words.size() < 2)
                file.Fail(line.Number, "written sheet NAME [mask] [readable] [from SHEET ...]");
            if (plan.Options.count(words[1])) file.Fail(line.Number, "the sheet " + words[1] + " is given twice");
            // The entry is made even when no option follows, so a second bare "sheet NAME" line is
            // caught by the test above.
            SheetOptions& o = plan.Options[words[1]];
            size_t w = 2;
            for (; w < words.size() && words[w] != "from"; ++w) {
                if (words[w] == "mask")
                    o.Mask = true;
                else if (words[w] == "readable")
                    o.Readable = true;
                else
                    file.Fail(line.Number, "unknown sheet option \"" + words[w] + "\"");
            }
            // When the option loop stops on a final "from", w + 1 equals the word count. Without a
            // "from", w already equals the count, so this test passes and the loop below has
            // nothing to do.
            if (w + 1 == words.size()) file.Fail(line.Number, "\"from\" must name the sheets it gathers");
            for (++w; w < words.size(); ++w) {
                auto [it, fresh] = plan.GatheredOnto.emplace(words[w], Gathering{words[1], line.Number});
                if (!fresh)
                    file.Fail(line.Number, "the sheet " + words[w] + " is already gathered onto " + it->second.Onto +
                                               " (line " + std::to_string(it->second.Line) + ")");
            }
        }
        // PackedOn follows a single step, so with a gathered onto b and b onto c, pictures of a
        // would end up on b. Such chains are refused, as is a sheet gathered onto itself. The
        // check waits for the whole file so that the order of the lines doesn't matter.
        for (const auto& [source, gathering] : plan.GatheredOnto)
            if (auto onto = plan.GatheredOnto.find(gathering.Onto); onto != plan.GatheredOnto.end())
                file.Fail(gathering.Line,
                          "the sheet " + gathering.Onto + " is itself gathered onto " + onto->second.Onto);
        return plan;
    }

    /// The packed sheet a picture goes on.
    const std::string& PackedOn(const Artwork& art) const {
        // The result refers into the picture or into this plan, so both must outlive it. Build
        // asks only for pictures that aren't plain.
        auto it = GatheredOnto.find(art.Sheet);
        return it == GatheredOnto.end() ? art.Sheet : it->second.Onto;
    }
};

// Names become parts of output paths, so separators, dots and spaces are refused, and so is an
// empty name. The cast is needed because isalnum is undefined for negative char values.
void CheckName(const std::string& name, const std::string& file, int line) {
    bool ok = !name.empty();
    for (char c : name) ok = ok && (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-');
    if (!ok) throw SourceError(file, line, "\"" + name + "\" is not a usable name (letters, digits, - and _)");
}

// The topic is the top folder, or the file's stem when it lies directly in the source folder:
// "ui/icons/arrow.sprite" gives "ui" and "hero.sprite" gives "hero".
std::string TopicOf(const fs::path& relative) {
    auto first = relative.begin();
    if (relative.has_parent_path()) return first->string();
    return relative.stem().string();
}

std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

}  // namespace

std::vector<ContentBuilder::OutputFile> ContentBuilder::Build(const fs::path& sourceFolder, bool contactSheets,
                                                              bool unlabelledSheets) {
    if (!fs::is_directory(sourceFolder)) throw SourceError(sourceFolder.string(), 0, "is not a folder");
    std::vector<fs::path> sources;
    for (const auto& entry : fs::recursive_directory_iterator(sourceFolder))
        if (entry.is_regular_file()) sources.push_back(fs::relative(entry.path(), sourceFolder));
    // Directory iteration has no guaranteed order. Sorting fixes the order of the pictures and
    // sounds, and with it the order of sheets, manifest entries and contact sheets.
    std::sort(sources.begin(), sources.end(),
              [](const fs::path& a, const fs::path& b) { return a.generic_string() < b.generic_string(); });
    auto read = [&](const fs::path& relative) {
        return SourceFile::Read((sourceFolder / relative).string(), relative.generic_string());
    };

    if (!fs::exists(sourceFolder / "palette.txt")) throw SourceError("palette.txt", 0, "the shared palette is missing");
    Palette palette = Palette::Parse(read("palette.txt"));

    SheetPlan plan;
    // Without sheets.txt the plan stays empty: each picture keeps the sheet its source names, and
    // no sheet is masked or readable.
    if (fs::exists(sourceFolder / "sheets.txt")) plan = SheetPlan::Read(read("sheets.txt"));

    std::vector<Artwork> arts;
    std::vector<SoundRecipe> sounds;
    BackdropSet backdrops;
    // Files with other extensions pass through without effect, among them palette.txt and
    // sheets.txt, which were read above.
    for (const auto& relative : sources) {
        std::string ext = relative.extension().string();
        std::string topic = TopicOf(relative);
        if (ext == ".sprite") {
            for (auto& art : SpriteReader::Read(read(relative), palette, topic)) arts.push_back(std::move(art));
        } else if (ext == ".font") {
            arts.push_back(FontReader::Read(read(relative), palette, topic));
        } else if (ext == ".backdrop") {
            backdrops.Read(read(relative), palette, topic);
        } else if (ext == ".sound") {
            for (auto& s : SoundReader::ReadSounds(read(relative))) sounds.push_back(std::move(s));
        } else if (ext == ".tune") {
            sounds.push_back(SoundReader::ReadTune(read(relative)));
        }
    }
    // Backdrops are rendered only after all their sources have been read into the set. This is the
    // last addition to the pictures; from here on their addresses must stay valid.
    for (auto& art : backdrops.Render()) arts.push_back(std::move(art));

    std::map<std::string, const SoundRecipe*> soundNames;
    for (const auto& sound : sounds) {
        CheckName(sound.Name, sound.File, sound.Line);
        // A failed emplace returns the entry already there, which lets the message name the
        // earlier use as well.
        auto [it, fresh] = soundNames.emplace(sound.Name, &sound);
        if (!fresh)
            throw SourceError(sound.File, sound.Line,
                              "the sound " + sound.Name + " is used twice (also " + it->second->File + ":" +
                                  std::to_string(it->second->Line) + ")");
    }
    // The sounds are made while the pictures are packed.
    std::vector<std::future<std::vector<uint8_t>>> rendering;
    // Each task refers to its sound in place. If a later check throws, the futures are destroyed
    // before the sounds, being declared after them, and a future from std::async waits for its
    // task, so no task outlives its recipe.
    rendering.reserve(sounds.size());
    for (const auto& sound : sounds)
        rendering.push_back(
            std::async(std::launch::async, [&sound] { return Synth::EncodeWav(Synth::Render(sound)); }));

    // Images, sheets and sprites share one name table.
    std::map<std::string, const Artwork*> names;
    // Packed sheet names in order of first appearance; a sorted container would change the order
    // of the sheets in the manifest.
    std::vector<std::string> families;
    for (const auto& art : arts) {
        CheckName(art.Name, art.File, art.Line);
        auto [it, fresh] = names.emplace(art.Name, &art);
        if (!fresh)
            throw SourceError(art.File, art.Line,
                              "the name " + art.Name + " is used twice (also " + it->second->File + ":" +
                                  std::to_string(it->second->Line) + ")");
        // The manifest lists fonts only under sheets, so a plain picture would lose its glyph
        // table. Grid fonts carry no table and may be plain.
        if (art.Font && art.IsPlain())
            throw SourceError(art.File, art.Line, "a font with a glyph table must be on a sheet");
        if (!art.IsPlain() && std::find(families.begin(), families.end(), plan.PackedOn(art)) == families.end())
            families.push_back(plan.PackedOn(art));
    }

    // Compares with the sheet named in the source, not the packed one, so a misspelt name after
    // "from" is reported instead of being ignored.
    for (const auto& gathered : plan.GatheredOnto)
        if (std::none_of(arts.begin(), arts.end(), [&](const Artwork& art) { return art.Sheet == gathered.first; }))
            throw SourceError("sheets.txt", gathered.second.Line, "no picture is on the sheet " + gathered.first);

    std::vector<SheetPacker::Sheet> sheets;
    for (const auto& family : families) {
        std::vector<const Artwork*> members;
        for (const auto& art : arts)
            if (!art.IsPlain() && plan.PackedOn(art) == family) members.push_back(&art);
        // One family may be packed into several sheets; each of them gets the family's options.
        for (auto& sheet : SheetPacker::Pack(family, members)) {
            if (auto it = names.find(sheet.Name); it != names.end())
                throw SourceError(it->second->File, it->second->Line,
                                  "the name " + sheet.Name + " is also a sheet's name");
            // A family is listed only because some picture is on it, so there is always a first
            // member to report.
            CheckName(sheet.Name, members[0]->File, members[0]->Line);
            // Indexing adds an entry with both options off for a sheet that sheets.txt doesn't
            // mention.
            sheet.HasMask = plan.Options[family].Mask;
            sheet.RequireReadable = plan.Options[family].Readable;
            sheets.push_back(std::move(sheet));
        }
    }

    std::vector<OutputFile> files;
    std::vector<const Artwork*> plain;
    for (const auto& art : arts)
        if (art.IsPlain()) {
            plain.push_back(&art);
            files.push_back({"Textures/" + art.Name + ".png", art.Compose().Enlarged(art.Scale).EncodePng()});
        }
    for (const auto& sheet : sheets) {
        files.push_back({"Textures/" + sheet.Name + ".png", sheet.Picture.EncodePng()});
        if (sheet.HasMask) files.push_back({"Textures/" + sheet.Name + "Mask.bytes", ManifestWriter::MaskBytes(sheet)});
    }
    files.push_back({"Textures/ImageManifest.xml", Bytes(ManifestWriter::Write(plain, sheets))});
    if (fs::exists(sourceFolder / RoomLayouts::SourceName))
        files.push_back(
            {RoomLayouts::OutputName, Bytes(RoomLayouts::Store(RoomLayouts::Parse(read(RoomLayouts::SourceName))))});

    // Waits for the sound if it isn't finished, and rethrows here whatever its task threw. The
    // futures were added in the order of the sounds, so the same index fits both.
    for (size_t i = 0; i < sounds.size(); ++i)
        files.push_back({"Audio/" + sounds[i].Name + ".wav", rendering[i].get()});

    if (contactSheets) {
        const Artwork* labelFont = nullptr;
        // The first font with a glyph table labels all contact sheets; the pointer stays null when
        // there is none.
        for (const auto& art : arts)
            if (art.Font && !labelFont) labelFont = &art;
        std::vector<std::string> topics;
        // Pictures of one topic needn't be neighbours, since backdrops are appended at the end, so
        // the whole list is searched.
        for (const auto& art : arts)
            if (std::find(topics.begin(), topics.end(), art.Topic) == topics.end()) topics.push_back(art.Topic);
        for (const auto& topic : topics) {
            std::vector<const Artwork*> members;
            for (const auto& art : arts)
                if (art.Topic == topic) members.push_back(&art);
            files.push_back({"ContactSheets/" + topic + ".png", ContactSheet::Render(members, labelFont).EncodePng()});
        }
        if (unlabelledSheets) {
            // Mixed by a hash of the name, so neither the order of the sources nor a neighbour tells
            // what a picture is.
            auto mixed = [](const std::string& name) {
                // Unsigned arithmetic wraps by definition, and the cast keeps the result
                // independent of whether char is signed, so a name always gets the same place
                // relative to the others.
                uint64_t hash = 1469598103934665603ull;
                for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
                return hash;
            };
            std::string key = "# number  sheet  name\n";
            // Numbers run on across topics: if the first topic has three pictures, the second
            // starts at 4. The sheet is given the first number before the key loop advances it,
            // and both use the same sorted members.
            int number = 1;
            for (const auto& topic : topics) {
                std::vector<const Artwork*> members;
                for (const auto& art : arts)
                    if (art.Topic == topic) members.push_back(&art);
                std::sort(members.begin(), members.end(), [&](const Artwork* a, const Artwork* b) {
                    return std::make_pair(mixed(a->Name), a->Name) < std::make_pair(mixed(b->Name), b->Name);
                });
                files.push_back({"ContactSheets/unlabelled/" + topic + ".png",
                                 ContactSheet::RenderNumbered(members, labelFont, number).EncodePng()});
                for (const Artwork* art : members)
                    key += std::to_string(number++) + "  " + topic + "  " + art->Name + "\n";
            }
            files.push_back({"ContactSheets/unlabelled-key.txt", Bytes(key)});
        }
    }
    std::sort(files.begin(), files.end(), [](const OutputFile& a, const OutputFile& b) { return a.Path < b.Path; });
    return files;
}

void ContentBuilder::Write(const std::vector<OutputFile>& files, const fs::path& outputFolder) {
    std::set<std::string> wanted;
    for (const auto& f : files) wanted.insert(f.Path);
    for (const char* folder : OwnedFolders) {
        fs::create_directories(outputFolder / folder);
        // Stale paths are collected first and removed afterwards, because deleting entries during
        // the iteration may disturb it. Only regular files are listed, so emptied folders remain.
        std::vector<fs::path> stale;
        for (const auto& entry : fs::recursive_directory_iterator(outputFolder / folder)) {
            std::string relative = fs::relative(entry.path(), outputFolder).generic_string();
            if (entry.is_regular_file() && !wanted.count(relative)) stale.push_back(entry.path());
        }
        for (const auto& path : stale) fs::remove(path);
    }
    for (const auto& f : files) {
        fs::path path = outputFolder / f.Path;
        fs::create_directories(path.parent_path());
        {
            // The inner scope closes the reader before the same path is opened for truncation. A
            // missing file fails to open and is simply written.
            std::ifstream in(path, std::ios::binary);
            if (in) {
                std::vector<uint8_t> old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
                if (old == f.Bytes) continue;
            }
        }
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(f.Bytes.data()), static_cast<std::streamsize>(f.Bytes.size()));
        if (!out) throw std::runtime_error("cannot write " + path.string());
    }
}

}  // namespace BrolloContent
