/*
 * Converts vectors, rotations and colours to and from JSON arrays of numbers. The readers share
 * ReadFloats, which checks the array's length and its elements and fills a local buffer; the
 * output is assigned only after the whole value has been read, so a failed read leaves it as it
 * was. Rotations go through the Vector3 codec as Euler angles, and colours also accept a hex text.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/data/JsonRecord.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

// Vectors, rotations and colours in records and templates: [x, y], [x, y, z], Euler angles
// [x, y, z] in degrees, and colours as [r, g, b] / [r, g, b, a] or "#RRGGBB" / "#RRGGBBAA".

namespace engine {

namespace jsondetail {
// Accepts minCount to N numbers. Elements the array lacks keep what the caller put in out, which
// is how defaults are given; after a failure out may be partly filled.
template <size_t N>
bool ReadFloats(const Json& j, float (&out)[N], size_t minCount, JsonReadContext& ctx) {
    if (!j.is_array() || j.size() < minCount || j.size() > N)
        return ctx.WrongType(j, "an array of numbers");
    for (size_t i = 0; i < j.size(); ++i) {
        double v = 0;
        if (!ReadDouble(j[i], v))
            return ctx.WrongType(j, "an array of numbers");
        out[i] = NarrowToFloat(v);
    }
    return true;
}
}  // namespace jsondetail

template <>
struct JsonCodec<Vector2> {
    static void Write(JsonWriter& w, Vector2 v) {
        w.BeginArray();
        w.Float(v.x);
        w.Float(v.y);
        w.EndArray();
    }
    static bool Read(const Json& j, Vector2& out, JsonReadContext& ctx) {
        float f[2] = {0, 0};
        if (!jsondetail::ReadFloats(j, f, 2, ctx))
            return false;
        out = {f[0], f[1]};
        return true;
    }
};

template <>
struct JsonCodec<Vector3> {
    static void Write(JsonWriter& w, Vector3 v) {
        w.BeginArray();
        w.Float(v.x);
        w.Float(v.y);
        w.Float(v.z);
        w.EndArray();
    }
    // Two numbers give z = 0.
    static bool Read(const Json& j, Vector3& out, JsonReadContext& ctx) {
        float f[3] = {0, 0, 0};
        if (!jsondetail::ReadFloats(j, f, 2, ctx))
            return false;
        out = {f[0], f[1], f[2]};
        return true;
    }
};

template <>
struct JsonCodec<Quaternion> {
    static void Write(JsonWriter& w, const Quaternion& q) { JsonCodec<Vector3>::Write(w, q.EulerAngles()); }
    // Shares the Vector3 rules, so two angles are accepted and the third is 0.
    static bool Read(const Json& j, Quaternion& out, JsonReadContext& ctx) {
        Vector3 e;
        if (!JsonCodec<Vector3>::Read(j, e, ctx))
            return false;
        out = Quaternion::Euler(e);
        return true;
    }
};

template <>
struct JsonCodec<Color> {
    // Writes four numbers whatever form was read: "#FF0000" comes back as [1.0,0.0,0.0,1.0] in
    // compact text.
    static void Write(JsonWriter& w, const Color& c) {
        w.BeginArray();
        w.Float(c.r);
        w.Float(c.g);
        w.Float(c.b);
        w.Float(c.a);
        w.EndArray();
    }
    static bool Read(const Json& j, Color& out, JsonReadContext& ctx) {
        if (j.is_string())
            return ReadHex(j.get_ref<const std::string&>(), out) || ctx.WrongType(j, "a colour");
        // Alpha stays 1 when the array has only three numbers.
        float f[4] = {1, 1, 1, 1};
        if (!jsondetail::ReadFloats(j, f, 3, ctx))
            return false;
        out = {f[0], f[1], f[2], f[3]};
        return true;
    }
    static bool ReadHex(const std::string& s, Color& out) {
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#')
            return false;
        float ch[4] = {1, 1, 1, 1};
        // Each pass reads one pair of digits after the '#': 7 characters give three passes, 9 give
        // four, and without a fourth alpha stays 1. "#FF8000" gives 255, 128 and 0, so 1, about
        // 0.502 and 0.
        for (size_t i = 0; i * 2 + 1 < s.size(); ++i) {
            uint32_t v = 0;
            for (size_t k = 1 + i * 2; k < 3 + i * 2; ++k) {
                const char c = s[k];
                const int d = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
                if (d < 0)
                    return false;
                v = v * 16 + static_cast<uint32_t>(d);
            }
            ch[i] = static_cast<float>(v) / 255.0f;
        }
        out = {ch[0], ch[1], ch[2], ch[3]};
        return true;
    }
};

}  // namespace engine
