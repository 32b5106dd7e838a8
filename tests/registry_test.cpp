// The harness finds each global by its one name.
#include <gtest/gtest.h>

#include <set>

#include "platform/registry.h"

TEST(GlobalRegistry, EveryNameOnceAndEveryTableSized) {
    std::set<std::string> names;
    for (auto& e : marindel::GlobalRegistry()) {
        EXPECT_TRUE(names.insert(e.name).second) << e.name << " registered twice";
        for (int d : e.dims) EXPECT_GT(d, 0) << e.name;
        EXPECT_NE(e.ptr, nullptr) << e.name;
    }
    EXPECT_GT(names.size(), 100u);
}
