/*
 * Forwards static settings calls to the SettingsFile that the current world keeps in its local
 * storage. Each call looks the store up again through Current(), so nothing is cached here and a
 * switch of world takes effect on the next call. Code that holds on to the pointer from Current()
 * does not follow such a switch.
 */
#include "engine/platform/SettingsStore.h"

#include "engine/core/World.h"
#include "engine/platform/SettingsFile.h"

namespace engine {

SettingsFile* SettingsStore::Current() {
    World* world = World::Current();
    return world ? &world->Local<SettingsFile>() : nullptr;
}

bool SettingsStore::HasKey(std::string_view key) {
    SettingsFile* s = Current();
    return s && s->HasKey(key);
}

int SettingsStore::GetInt(std::string_view key, int fallback) {
    SettingsFile* s = Current();
    return s ? s->GetInt(key, fallback) : fallback;
}

float SettingsStore::GetFloat(std::string_view key, float fallback) {
    SettingsFile* s = Current();
    return s ? s->GetFloat(key, fallback) : fallback;
}

std::optional<int> SettingsStore::TryGetInt(std::string_view key) {
    SettingsFile* s = Current();
    return s ? s->TryGetInt(key) : std::nullopt;
}

std::optional<float> SettingsStore::TryGetFloat(std::string_view key) {
    SettingsFile* s = Current();
    return s ? s->TryGetFloat(key) : std::nullopt;
}

void SettingsStore::SetInt(std::string_view key, int value) {
    if (SettingsFile* s = Current()) s->SetInt(key, value);
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    if (SettingsFile* s = Current()) s->SetFloat(key, value);
}


bool SettingsStore::Save() {
    SettingsFile* s = Current();
    // False also when there is no world, in which case nothing is written.
    return s && s->Save();
}

}  // namespace engine
