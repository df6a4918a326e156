#pragma once

#include <memory>
#include <string>

namespace engine {

struct AudioClipRecord {
    std::string name;
    float length = 0;  // seconds
    template <class V>
    void Visit(V& v) {
        v("name", name);
        v("length", length);
    }
};

// A sound by name and length. Headless there are no samples.
class AudioClip {
public:
    AudioClip(std::string name, float length) : name_(std::move(name)), length_(length > 0 ? length : 0) {}
    static std::shared_ptr<AudioClip> FromRecord(const AudioClipRecord& r) {
        return std::make_shared<AudioClip>(r.name, r.length);
    }
    const std::string& Name() const { return name_; }
    float Length() const { return length_; }

private:
    std::string name_;
    float length_;
};

}  // namespace engine
