/*
 * Checks that a record survives the way to a save file and back. WriteSaveData and ReadSaveData
 * are called with a Settings record, whose fields the two XML functions turn into child elements
 * and back. The fixture sets the storage path before it starts the storage manager. Both the path
 * and the store type are static, so they are put back for the tests that follow.
 */
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Errors.h"
#include "engine/host/AppStore.h"
#include "engine/save/SaveDataHandle.h"
#include "engine/save/StorageManager.h"
#include "platform/Xml.h"
#include "tests/engine/core/CoreTestSupport.h"

namespace CoreTest {
namespace {

struct Settings {
    std::string PlayerName;
    int Volume = 0;
};

// The record's field table: one element per field.
void ReadXmlRecord(std::span<const std::uint8_t> bytes, std::string_view source, Settings& record) {
    Platform::XmlElement root = Platform::ParseXml(bytes, source);
    // A missing element leaves the field at the value it had. A Volume that is not a number makes
    // std::stoi throw.
    if (const auto* name = root.Child("PlayerName")) record.PlayerName = name->Text;
    if (const auto* volume = root.Child("Volume")) record.Volume = std::stoi(volume->Text);
}

std::string WriteXmlRecord(const Settings& record) {
    Platform::XmlElement root;
    root.Name = "Settings";
    root.AddChild("PlayerName", record.PlayerName);
    root.AddChild("Volume", std::to_string(record.Volume));
    return Platform::WriteXml(root);
}

class SaveData : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        StorageManager::SetStoragePath("");
        game->InitializeStorageManager();
    }
    void TearDown() override {
        StorageManager::SetStoragePath("");
        GameFixture::TearDown();
    }
};

TEST_F(SaveData, ARecordWrittenAndReadBackIsEqualAndReplacesTheOldFile) {
    game->WriteSaveData("settings.xml", Settings{"Granny & Co <3>", 7});
    // The second record is shorter than the first, so a tail left over from the old file would
    // follow the new XML.
    game->WriteSaveData("settings.xml", Settings{"Brollo", 3});
    EXPECT_TRUE(game->SaveFileExists("settings.xml"));
    Settings back = game->ReadSaveData<Settings>("settings.xml");
    EXPECT_EQ(back.PlayerName, "Brollo");
    EXPECT_EQ(back.Volume, 3);

    game->DeleteSaveFile("settings.xml");
    EXPECT_FALSE(game->SaveFileExists("settings.xml"));
    EXPECT_ANY_THROW(game->ReadSaveData<Settings>("settings.xml"));
}

TEST_F(SaveData, StoresThatReserveSpaceFirstAreGrantedItAndWriteTheWholeRecord) {
    const EAppStore saved = AppStore::StoreType;
    for (EAppStore store : {EAppStore::None, EAppStore::WiiU, EAppStore::N3DS}) {
        AppStore::StoreType = store;
        // A file name for each store keeps one store's file from satisfying the checks for
        // another.
        const std::string name = "settings" + std::to_string(static_cast<int>(store)) + ".xml";
        game->WriteSaveData(name, Settings{"Brollo", 5});
        ASSERT_TRUE(game->SaveFileExists(name)) << static_cast<int>(store);
        EXPECT_EQ(game->ReadSaveData<Settings>(name).Volume, 5) << static_cast<int>(store);
        game->DeleteSaveFile(name);
    }
    AppStore::StoreType = saved;
    // Every reservation is a handle of its own.
    std::shared_ptr<SaveDataHandle> first = game->ReserveSaveData(1024);
    ASSERT_NE(first, nullptr);
    // While first is held, no other handle can have its address, so comparing the pointers is
    // enough.
    EXPECT_NE(first, game->ReserveSaveData(0));
}

}  // namespace
}  // namespace CoreTest
