/*
 * Checks that the analytics facade keeps handlers and events until a real service is handed over,
 * then passes them on in order. Handler carries just an event type to register under, and
 * RecordingService stands at the receiving end, so a test can compare what arrived with what the
 * facade was given. One test follows a complete hand-over, the other one that throws partway.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "kit/analytics/KitEvents.h"
#include "kit/analytics/LazyAnalyticsService.h"

namespace {

using kit::LazyAnalyticsService;

class Handler : public kit::IAnalyticsEventHandler {
public:
    explicit Handler(std::type_index type) : type_(type) {}
    std::type_index EventType() const override { return type_; }

private:
    std::type_index type_;
};

// A real service stand-in: one handler per type, events recorded as "type:text".
class RecordingService : public kit::IAnalyticsService {
public:
    std::string AdjustAdId() override { return "adid"; }
    void RegisterEventHandler(std::shared_ptr<kit::IAnalyticsEventHandler> handler) override {
        for (const auto& h : handlers) {
            // This refusal of a second handler for one type is what makes the hand-over fail in
            // AFailingHandOverKeepsTheStore.
            if (h->EventType() == handler->EventType())
                throw std::invalid_argument("Event handler already registered");
        }
        handlers.push_back(std::move(handler));
    }
    void TrackEventAs(std::type_index type, std::shared_ptr<const kit::IAnalyticsEvent> e,
                      std::shared_ptr<kit::IAnalyticsEventExtender>) override {
        // The tag comes from the type argument and the rest from the event, so a GameStartEvent
        // replayed under a lost or wrong type would read "other:".
        events.push_back(std::string(type == typeid(kit::GameStartEvent) ? "GameStart:" : "other:") +
                         e->ToString());
    }
    std::vector<std::shared_ptr<kit::IAnalyticsEventHandler>> handlers;
    std::vector<std::string> events;
};

TEST(LazyAnalyticsServiceTest, StoresUntilTheHandOverAndThenReplaysInOrder) {
    LazyAnalyticsService facade;
    EXPECT_EQ(facade.AdjustAdId(), "");
    facade.RegisterEventHandler(std::make_shared<Handler>(typeid(kit::GameStartEvent)));
    facade.TrackEvent(std::make_shared<kit::GameStartEvent>(4, false, 1.f, 1.f));
    facade.TrackEvent(std::make_shared<kit::FirstGameStartEvent>(1.f));
    ASSERT_NE(facade.Store(), nullptr);
    EXPECT_EQ(facade.Store()->Events().size(), 2u);

    auto real = std::make_shared<RecordingService>();
    facade.Initialize(real);
    EXPECT_EQ(real->handlers.size(), 1u);
    facade.TrackEvent(std::make_shared<kit::FirstGameStartEvent>(2.f));
    // The first two entries are the replay. The third was tracked after Initialize and went
    // straight to the real service.
    EXPECT_EQ(real->events,
              (std::vector<std::string>{"GameStart:GameStartEvent SessionId:4", "other:FirstGameStartEvent",
                                        "other:FirstGameStartEvent"}));
    EXPECT_EQ(facade.Store(), nullptr);
    EXPECT_EQ(facade.AdjustAdId(), "adid");
}

TEST(LazyAnalyticsServiceTest, AFailingHandOverKeepsTheStore) {
    LazyAnalyticsService facade;
    facade.RegisterEventHandler(std::make_shared<Handler>(typeid(kit::GameStartEvent)));
    // The facade accepts the duplicate without complaint; the clash surfaces only when Initialize
    // passes both handlers on.
    facade.RegisterEventHandler(std::make_shared<Handler>(typeid(kit::GameStartEvent)));
    auto real = std::make_shared<RecordingService>();
    EXPECT_THROW(facade.Initialize(real), std::invalid_argument);
    EXPECT_NE(facade.Store(), nullptr);
    facade.TrackEvent(std::make_shared<kit::FirstGameStartEvent>(1.f));
    // An event tracked after the failed hand-over must not reach the half-filled service.
    EXPECT_TRUE(real->events.empty());
}

}  // namespace
