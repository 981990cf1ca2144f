// The start-up router: where the stored "agreed" sends the player.
#include <gtest/gtest.h>

#include <optional>

#include "engine/platform/SettingsStore.h"
#include "tests/game/frontend/FrontendTestWorld.h"

using engine::SettingsStore;
using frontend_test::FrontendWorld;

namespace {

TEST(InBetweenScene, RoutesByTheStoredAgreement) {
    struct Case {
        const char* what;
        std::optional<int> stored;
        const char* next;
        int storedAfter;
    } cases[] = {
        {"a new install (no key)", std::nullopt, "UserAgreement", 0},
        {"agreement never confirmed", 0, "UserAgreement", 0},
        {"agreement confirmed", 1, "Main Menu", 1},
        {"any other non-zero value", 7, "Main Menu", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrontendWorld w;
        if (c.stored) SettingsStore::SetInt("agreed", *c.stored);
        w.LoadScene("InBetween");
        w.Step();
        EXPECT_EQ(w.ActiveScene(), c.next);
        EXPECT_TRUE(SettingsStore::HasKey("agreed"));
        EXPECT_EQ(SettingsStore::GetInt("agreed", -1), c.storedAfter);
        // The router only stores in memory; the agreement's Continue writes the file.
        EXPECT_FALSE(std::filesystem::exists(w.dataFolder() / "settings.json"));
    }
}

}  // namespace
