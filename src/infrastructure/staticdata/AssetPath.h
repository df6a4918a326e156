/*
 * Holds the resource paths as compile-time strings, without a trailing slash or an extension, so
 * code that needs a file name adds the rest. Some name a folder with one keyed record per file,
 * which the static data kinds pair with an enumeration; others name a single record.
 */
#pragma once

#include <string_view>

namespace game {

// Every resource folder and file the code loads, below the resources root.
struct AssetPath {
    // A folder: the check joins a manifest entry to it, so an entry "Pause" is read from
    // StaticData/UI/Windows/Pause.json, and its record must be keyed by WindowId.
    static constexpr std::string_view DataWindows = "StaticData/UI/Windows";
    static constexpr std::string_view DataHUD = "StaticData/UI/HUD";
    static constexpr std::string_view DataSounds = "StaticData/DataSounds";
    // A single record: SpriteManager gives this path to LoadRecord as it stands, while the check
    // adds ".json" to ask whether the file exists.
    static constexpr std::string_view DataSprites = "StaticData/DataSprites";
    static constexpr std::string_view DataEffects = "StaticData/DataEffects";
    static constexpr std::string_view DataWorkshops = "StaticData/Workshops";
    static constexpr std::string_view DataUnits = "StaticData/Units";
    static constexpr std::string_view DataItems = "StaticData/Items";
    static constexpr std::string_view DataSkills = "StaticData/Skills";
    static constexpr std::string_view DataEvents = "StaticData/Events";
    static constexpr std::string_view DataEquips = "StaticData/Meta/Equip";
    static constexpr std::string_view DataMetaSkills = "StaticData/Meta/Skills";
    static constexpr std::string_view DataCoreLevels = "StaticData/Renovates/Locations";
    static constexpr std::string_view DataMetaBoss = "StaticData/Meta/Bosses";
    static constexpr std::string_view DataStarterPack = "StaticData/StarterPack";
    static constexpr std::string_view DataMetaStarterPack = "StaticData/Meta/MetaStarterPack";
    static constexpr std::string_view DataShop = "StaticData/DataShop";
    static constexpr std::string_view DataInvestor = "StaticData/DataInvestor";
    static constexpr std::string_view DataDailyRewards = "StaticData/DataDailyRewards";
    static constexpr std::string_view DataForge = "StaticData/DataForge";
    static constexpr std::string_view DataProfile = "StaticData/DataProfile";
    static constexpr std::string_view DataLeaderboard = "StaticData/DataLeaderboard";
    // A template.
    static constexpr std::string_view UIRoot = "UIRoot";
    static constexpr std::string_view AudioMixer = "GameAudioMixer";
    static constexpr std::string_view DataADSChest = "StaticData/Chests/ADSChest";
};

}  // namespace game
