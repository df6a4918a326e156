#pragma once

#include <memory>
#include <string_view>

namespace engine {
class Engine;
class ResourceStore;
}  // namespace engine

namespace game {

class DataRenovate;

// Reads renovation records with their pictures and requirements resolved.
class RenovateRecords {
public:
    // Null, with a log line, when the path holds no renovation record. A missing picture stays
    // empty and a requirement that cannot be read is left out, each with a log line.
    // The requirements that look at the loaded scenes look in the engine's; without one they see none.
    static std::shared_ptr<const DataRenovate> Load(engine::ResourceStore& resources, std::string_view path,
                                                    engine::Engine* engine = nullptr);
};

}  // namespace game
