#include "platform/value.hpp"

#include <pthread.h>

#include <functional>

#include "support/frames.hpp"

namespace vesk {
namespace {

/// A text inside `levels` lists and records, taken in turn. Braces would copy, and copying recurses.
Value nested(std::size_t levels) {
    Value value = "core";
    for (std::size_t level = 0; level < levels; ++level) {
        List elements;
        elements.push_back(std::move(value));
        value = level % 2 == 0 ? Value(std::move(elements)) : Value(Record{"r", std::move(elements)});
    }
    return value;
}

/// Runs `work` on a thread whose stack a frame for each level of a deep value would overflow many times over.
void on_a_small_stack(const std::function<void()>& work) {
    constexpr std::size_t kStackBytes = std::size_t{256} << 10;
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, kStackBytes);
    pthread_t thread{};
    const auto run = [](void* task) -> void* {
        (*static_cast<const std::function<void()>*>(task))();
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, &attributes, run, const_cast<std::function<void()>*>(&work)), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
}

TEST(Values, OfAnyDepthAreMeasuredAndLetGoOfOnASmallStack) {
    constexpr std::size_t kDeep = 100'000;
    on_a_small_stack([] {
        Value deep = nested(kDeep);
        EXPECT_FALSE(nests_within(deep, 8));
        Value held = list_of(1, std::move(deep), nested(kDeep));
        held = nested(kDeep);  // what it held is let go of here, and the rest as the thread ends
    });
}

TEST(Values, AreMeasuredByTheListsAndRecordsWithinEachOther) {
    struct Case {
        Value value;
        std::size_t depth;
    };
    for (const auto& [value, depth] : {Case{"text", 0},
                                       {List{}, 1},
                                       {list_of(1, "two", List{}), 2},
                                       {Record{"ok", {list_of(list_of(3))}}, 3},
                                       {nested(8), 8}}) {
        EXPECT_TRUE(nests_within(value, depth)) << depth;
        EXPECT_FALSE(depth > 0 && nests_within(value, depth - 1)) << depth;
    }
}

}  // namespace
}  // namespace vesk
