/*
 * Compares the engine's data code with the libraries it can be measured against. The first half
 * writes and reads a synthetic save as JSON through the record layer, then has nlohmann-json
 * handle the same text. The second half encrypts and encodes a 64 KB buffer through the engine's
 * helpers, then directly through OpenSSL, and also times the way back. Inputs are deterministic
 * and built outside the timed loops, and throughput is reported in bytes so that related results
 * can be set side by side.
 */
#include <benchmark/benchmark.h>

#include <openssl/evp.h>

#include "engine/crypto/Aes.h"
#include "engine/crypto/Base64.h"
#include "engine/data/JsonRecord.h"

namespace {

// The first entry fixes the numbering at 0 and the others follow on. MakeSave turns skill values
// into numbers, so the order of entries affects the generated data.
#define BENCH_SLOT(X) X(None, 0) X(Head) X(Body) X(Hand)
ANVIL_ENUM(BenchSlot, BENCH_SLOT)
#define BENCH_SKILL(X) \
    X(Kind_Heart, 0)   \
    X(Favorite_Product) X(Ad_Value) X(Investor_Luck) X(Time_Extender) X(Quick_Talk) X(Ad_Duration)
ANVIL_ENUM(BenchSkill, BENCH_SKILL)

struct BenchSkillData {
    int Level = 1;
    float Value = 0;
    template <class V>
    void Visit(V& v) {
        // One Visit serves both writing and reading, so the names given here are the JSON keys in
        // both directions.
        v("Level", Level);
        v("Value", Value);
    }
};

// MakeSave fills this by position from a brace list, so reordering the members changes what goes
// where, often without a compile error.
struct BenchItem {
    bool Equppied = false;
    int Level = 1;
    float Progress = 0;
    int ItemType = 0;
    bool IsTutorialItem = false;
    bool IsBlueprint = false;
    template <class V>
    void Visit(V& v) {
        v("Equppied", Equppied);
        v("Level", Level);
        v("Progress", Progress);
        v("ItemType", ItemType);
        v("IsTutorialItem", IsTutorialItem);
        v("IsBlueprint", IsBlueprint);
    }
};

// Also filled by position in MakeSave, in the order health, boss flag, fight flag.
struct BenchEnemy {
    double Hp = 0;
    bool IsBoss = false;
    bool InFight = false;
    template <class V>
    void Visit(V& v) {
        v("Hp", Hp);
        v("IsBoss", IsBoss);
        v("InFight", InFight);
    }
};

// Mixes the shapes a record can hold: plain values, an optional, vectors, and dictionaries keyed
// by enum and by string, one of them holding vectors of records.
struct BenchSave {
    bool SoundEnable = true;
    int Crystal = 0;
    std::string LastDate;
    std::optional<std::string> UserId;
    std::vector<int> CompleteGuideSteps;
    engine::Dictionary<BenchSkill, BenchSkillData> Skills;
    engine::Dictionary<BenchSlot, std::vector<BenchItem>> OpenedItems;
    engine::Dictionary<std::string, BenchEnemy> Enemies;
    std::vector<double> History;
    template <class V>
    void Visit(V& v) {
        v("SoundEnable", SoundEnable);
        v("Crystal", Crystal);
        v("LastDate", LastDate);
        v("UserId", UserId);
        v("CompleteGuideSteps", CompleteGuideSteps);
        v("Skills", Skills);
        v("OpenedItems", OpenedItems);
        v("Enemies", Enemies);
        v("History", History);
    }
};

// A save-shaped tree of about 64 KB of compact JSON.
BenchSave MakeSave() {
    BenchSave s;
    s.Crystal = 12345;
    s.LastDate = "2025-06-01 08:30:00Z";
    s.UserId = "01HZX3V9G6Q2B8T5M7K4N1P0RS";
    for (int i = 0; i < 48; ++i)
        s.CompleteGuideSteps.push_back(i);
    // Kind_Heart, value 0, becomes level 1 with value 0, and Ad_Duration, value 6, becomes level 7
    // with value 0.6.
    for (BenchSkill k : engine::EnumValues<BenchSkill>())
        s.Skills[k] = {static_cast<int>(k) + 1, 0.1f * static_cast<float>(k)};
    // Three slots of 150 items give 450 records. None is left out and gets no entry.
    for (BenchSlot slot : {BenchSlot::Head, BenchSlot::Body, BenchSlot::Hand}) {
        auto& items = s.OpenedItems[slot];
        // Item 21, for example, is equipped, level 4 (21 % 9 + 1), progress 28.77, type 21, and a
        // blueprint.
        for (int i = 0; i < 150; ++i)
            items.push_back({i % 7 == 0, i % 9 + 1, static_cast<float>(i) * 1.37f, i, false, i % 3 == 0});
    }
    for (int i = 0; i < 200; ++i) {
        // The number at the end keeps keys unique within a location: entry 45 is "Location_2 45".
        // Its health is 1000 / 48, about 20.83, and entries 0, 50, 100 and 150 are the bosses.
        s.Enemies.InsertOrAssign("Location_" + std::to_string(i / 20) + " " + std::to_string(i),
                                 {1000.0 / (i + 3), i % 50 == 0, i % 2 == 0});
    }
    // The divisions yield values with long fractions, such as 142857.142857 for the first, so
    // printing and parsing doubles has real work to do.
    for (int i = 0; i < 300; ++i)
        s.History.push_back(1e6 / (i + 7));
    return s;
}

const std::string& SaveText() {
    // Built on the first call and shared afterwards, so the benchmarks read and count the same
    // text.
    static const std::string text = engine::WriteJson(MakeSave());
    return text;
}

void RecordWriteAndRead(benchmark::State& state) {
    const BenchSave save = MakeSave();
    for (auto _ : state) {
        std::string text = engine::WriteJson(save);
        // A fresh target per pass keeps data from the previous read out of this one. Building and
        // destroying it is part of the time.
        BenchSave read;
        auto result = engine::ReadJson(text, read);
        benchmark::DoNotOptimize(result);
        benchmark::DoNotOptimize(read);
    }
    // The document is counted once per pass although it is both written and read, the same way
    // NlohmannDumpAndParse counts it.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * SaveText().size()));
    state.counters["json_bytes"] = static_cast<double>(SaveText().size());
}
BENCHMARK(RecordWriteAndRead);

void RecordWrite(benchmark::State& state) {
    const BenchSave save = MakeSave();
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::WriteJson(save));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * SaveText().size()));
}
BENCHMARK(RecordWrite);

void RecordRead(benchmark::State& state) {
    const std::string& text = SaveText();
    for (auto _ : state) {
        BenchSave read;
        benchmark::DoNotOptimize(engine::ReadJson(text, read));
        benchmark::DoNotOptimize(read);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(RecordRead);

// nlohmann-json alone on the same document: its tree to text and back.
template <typename JsonType>
void NlohmannDumpAndParse(benchmark::State& state) {
    // Parsed once before the loop, so a timed pass is one dump and one parse. ordered_json keeps
    // keys in insertion order, while json sorts them.
    const JsonType tree = JsonType::parse(SaveText());
    for (auto _ : state) {
        std::string text = tree.dump();
        JsonType parsed = JsonType::parse(text);
        benchmark::DoNotOptimize(parsed);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * SaveText().size()));
}
BENCHMARK(NlohmannDumpAndParse<nlohmann::ordered_json>)->Name("NlohmannDumpAndParse/ordered_json");
BENCHMARK(NlohmannDumpAndParse<nlohmann::json>)->Name("NlohmannDumpAndParse/json");

// 32 bytes is the key length of AES-256 and 16 bytes is one AES block, the size CBC needs for its
// IV. The raw OpenSSL benchmark passes bare pointers to these, so the lengths must not shrink.
const engine::Bytes kKey(32, 0x42);
const engine::Bytes kIv(16, 0x24);

const engine::Bytes& Plain64K() {
    static const engine::Bytes bytes = [] {
        engine::Bytes b(64 * 1024);
        // The cast keeps the low eight bits: index 1 gives 38, and index 9 gives 286 - 256 = 30.
        for (size_t i = 0; i < b.size(); ++i)
            b[i] = static_cast<uint8_t>(i * 31 + 7);
        return b;
    }();
    return bytes;
}

void EncryptAndBase64(benchmark::State& state) {
    const engine::Bytes& plain = Plain64K();
    for (auto _ : state) {
        auto encrypted = engine::AesCbcEncrypt(kKey, kIv, plain);
        std::string text = engine::Base64Encode(encrypted.bytes);
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * plain.size()));
}
BENCHMARK(EncryptAndBase64);

// The same work straight on OpenSSL, with buffers made once.
void RawOpenSslEncryptAndBase64(benchmark::State& state) {
    const engine::Bytes& plain = Plain64K();
    // CBC padding adds between 1 and 16 bytes. 65536 is a multiple of 16, so a whole block is
    // added and the result is 65552 bytes.
    std::vector<unsigned char> cipher(plain.size() + 16);
    // Base64 turns each started group of three bytes into four characters, and EVP_EncodeBlock
    // adds a terminating zero. For 65552 bytes that is 21851 * 4 + 1 = 87405.
    std::vector<unsigned char> text((cipher.size() + 2) / 3 * 4 + 1);
    for (auto _ : state) {
        EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
        EVP_EncryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, kKey.data(), kIv.data());
        int n = 0, last = 0;
        EVP_EncryptUpdate(ctx, cipher.data(), &n, plain.data(), static_cast<int>(plain.size()));
        // Writes the padding block directly after the n bytes from the update call, so the
        // ciphertext length is n + last.
        EVP_EncryptFinal_ex(ctx, cipher.data() + n, &last);
        EVP_CIPHER_CTX_free(ctx);
        const int written = EVP_EncodeBlock(text.data(), cipher.data(), n + last);
        benchmark::DoNotOptimize(written);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * plain.size()));
}
BENCHMARK(RawOpenSslEncryptAndBase64);

void DecodeAndDecrypt(benchmark::State& state) {
    const std::string text = engine::Base64Encode(engine::AesCbcEncrypt(kKey, kIv, Plain64K()).bytes);
    for (auto _ : state) {
        auto bytes = engine::Base64Decode(text);
        auto plain = engine::AesCbcDecrypt(kKey, kIv, bytes.bytes);
        benchmark::DoNotOptimize(plain);
    }
    // Counts the plain bytes rather than the longer Base64 text, so the rate compares directly
    // with EncryptAndBase64.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Plain64K().size()));
}
BENCHMARK(DecodeAndDecrypt);

}  // namespace
