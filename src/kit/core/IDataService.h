/*
 * Gives the kit its configuration and session numbers, and the game a typed way to its own
 * section. A virtual method can't be a template, so GetCustomConfig hands FindCustomConfig the
 * type and a reader function: the implementation finds the text and keeps the record, and the
 * reader knows how to make a T.
 */
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "kit/core/AppRegistrySettings.h"
#include "kit/core/RemoteGameConfig.h"

namespace kit {

// The kit's view of configuration and install history.
class IDataService {
public:
    virtual ~IDataService() = default;
    virtual const std::string& InitialConfigVersion() const = 0;
    virtual const std::string& CurrentConfigVersion() const = 0;
    virtual int SessionSerialNumber() const = 0;
    virtual bool IsFirstGameStart() const = 0;
    // The kit:: is needed, as inside the class the method's name hides the type.
    virtual const kit::AdConfig& AdConfig() const = 0;
    virtual const ZelvantoConfig& GameConfig() const = 0;
    virtual const std::vector<CpaEvent>& CpaEvents() const = 0;
    virtual const kit::SessionTracking& SessionTracking() const = 0;
    virtual const kit::CmpConfig& CmpConfig() const = 0;
    virtual const kit::AppFlags& AppFlags() const = 0;
    virtual int GenerateNextSessionSerialNumber() = 0;

    // The game's own section of "game_config", read once and kept; none while no configuration
    // text exists, and none (with an error line) when the text does not fit the record.
    template <typename T>
    std::shared_ptr<T> GetCustomConfig() {
        // The base lets the record travel as a ZelvantoConfig pointer; the default constructor
        // supplies the values of fields the JSON leaves out.
        static_assert(std::is_base_of_v<ZelvantoConfig, T> && std::is_default_constructible_v<T>);
        // Must capture nothing, or it no longer converts to the plain function pointer
        // SectionReader.
        auto section = FindCustomConfig(typeid(T), [](const std::string& json, std::string& error) {
            auto record = std::make_shared<T>();
            if (!ReadSection(json, *record, error))
                return std::shared_ptr<ZelvantoConfig>();
            return std::shared_ptr<ZelvantoConfig>(std::move(record));
        });
        // Null stays null, and a record of another type gives null too.
        return std::dynamic_pointer_cast<T>(section);
    }

protected:
    using SectionReader = std::shared_ptr<ZelvantoConfig> (*)(const std::string& json, std::string& error);
    virtual std::shared_ptr<ZelvantoConfig> FindCustomConfig(std::type_index type, SectionReader read) = 0;

    template <typename T>
    static bool ReadSection(const std::string& json, T& record, std::string& error);
};

}  // namespace kit

#include "engine/data/JsonRecord.h"

namespace kit {

// Defined down here because it needs engine::ReadJson from the header included after the class.
template <typename T>
bool IDataService::ReadSection(const std::string& json, T& record, std::string& error) {
    // Logging is off here; the reason goes back through error instead.
    const engine::JsonReadResult result = engine::ReadJson(json, record, {.log = false});
    if (result)
        return true;
    error = result.Describe();
    return false;
}

}  // namespace kit
