#pragma once

#include <optional>
#include <string>

namespace kit {

// One entry of the configuration document's "localization" list: a text key and its text per
// language code. A text may be null.
struct LocalizationData {
    std::string code;
    std::optional<std::string> ar;
    std::optional<std::string> de;
    std::optional<std::string> en;
    std::optional<std::string> fr;
    std::optional<std::string> hi;
    std::optional<std::string> it;
    std::optional<std::string> jp;
    std::optional<std::string> ko;
    std::optional<std::string> pt;
    std::optional<std::string> ru;
    std::optional<std::string> sp;
    std::optional<std::string> tr;
    std::optional<std::string> zh;
    template <class V>
    void Visit(V& v) {
        v("code", code);
        v("ar", ar);
        v("de", de);
        v("en", en);
        v("fr", fr);
        v("hi", hi);
        v("it", it);
        v("jp", jp);
        v("ko", ko);
        v("pt", pt);
        v("ru", ru);
        v("sp", sp);
        v("tr", tr);
        v("zh", zh);
    }
};

}  // namespace kit
