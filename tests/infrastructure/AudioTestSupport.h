/*
 * Sets up what the audio tests share: an engine, the shipped content, a music source and an
 * AudioManager that is built but not yet loaded. A test calls Load or Initialize itself, moves
 * time with Run, and reads the outcome through Decibels and Sources. Saves, world state and loaded
 * clips are static, so they are reset before and after each test.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/resources/ContentRegistry.h"
#include "engine/resources/ResourceStore.h"
#include "engine/runtime/Engine.h"
#include "infrastructure/audio/AudioManager.h"
#include "infrastructure/audio/DataAudioManager.h"
#include "infrastructure/bootstrap/RoutineRunner.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/shared/GameExtensions.h"

namespace audiotest {

constexpr double kFrame = 1.0 / 60.0;
// 20 x log10(0.5)
constexpr float kHalfVolumeDb = -6.0206f;

// The game's mixer and sound records from the shipped content, a music source and the manager.
class AudioFixture : public ::testing::Test {
protected:
    AudioFixture() {
        ResetProcess();
        // The manager was already constructed from data while both fields were empty, so they have
        // to be filled here, before a test loads or initializes it.
        data.AudioMixer = resources.FindMixer("Audio/GameAudioMixer");
        auto& music = engine.CreateObject("AudioManager").AddComponent<engine::AudioSource>();
        music.SetPlayOnAwake(false);
        data.AudioSource = music;
    }
    ~AudioFixture() override {
        // Runs while the engine and the routine runner are still alive, as members are destroyed
        // only after this body.
        manager.Dispose();
        ResetProcess();
    }

    static void ResetProcess() {
        game::SaveLoadService::ResetStorage();
        game::GameExtensions::Reset();
        game::AudioManager::ResetStaticState();
    }

    static game::GeneralData& General() { return *game::SaveLoadService::Storage().GeneralData; }

    float Decibels(std::string_view parameter) const {
        // Starts at 1, a level none of the tests expects.
        float value = 1;
        EXPECT_TRUE(data.AudioMixer->GetFloat(parameter, value)) << parameter;
        return value;
    }

    void Run(double seconds) {
        // Rounds to whole frames: 0.05 s gives 3 and 0.06 s gives 4. Plain truncation could lose a
        // frame when the division lands just below a whole number.
        for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i)
            engine.Step(kFrame);
    }

    // The live sources on objects of that name.
    std::vector<engine::AudioSource*> Sources(std::string_view name) const {
        std::vector<engine::AudioSource*> out;
        for (engine::AudioSource* s : engine.FindObjectsOfType<engine::AudioSource>()) {
            if (s->GetGameObject().Name() == name)
                out.push_back(s);
        }
        return out;
    }

    // The order matters: later members are built from earlier ones, and destruction runs
    // backwards, so the manager goes first and the engine last.
    engine::Engine engine;
    engine::ContentRegistry content;
    engine::ResourceStore resources{engine::ResourceStore::DefaultRoot(), content};
    game::RoutineRunner routines{engine};
    game::DataAudioManager data;
    game::AudioManager manager{data, resources, routines};
};

}  // namespace audiotest
