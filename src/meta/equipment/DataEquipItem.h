#pragma once

#include <string>

#include "engine/data/MathCodecs.h"
#include "engine/math/Vector.h"

namespace game {

// The model an equipment item shows on a fighter: its template and its pose in the slot's socket
// (Euler degrees).
class DataEquipItem {
public:
    const std::string& Model() const { return _model; }
    engine::Vector3 Position() const { return _position; }
    engine::Vector3 Rotation() const { return _rotation; }

    template <class V>
    void Visit(V& v) {
        v("model", _model);
        v("position", _position);
        v("rotation", _rotation);
    }

private:
    std::string _model;
    engine::Vector3 _position;
    engine::Vector3 _rotation;
};

}  // namespace game
