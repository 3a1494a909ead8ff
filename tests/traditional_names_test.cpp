// Every name of the core in traditional characters, against OpenCC's
// conversion tables: each simplified name goes through `opencc -c s2t.json`
// and must come out as the calendar's traditional name, but for the few
// listed below, where the tables' choice is not the calendar's.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "nongli/calendar.h"

namespace nongli {
namespace {

// One name in both scripts, and where it comes from.
struct Names {
  std::string what;
  std::string_view simplified;
  std::string_view traditional;
};

std::vector<Names> EveryName() {
  std::vector<Names> all;
  const auto add = [&all](const std::string& what, std::string_view simplified,
                          std::string_view traditional) {
    all.push_back({what, simplified, traditional});
  };
  for (int m = 1; m <= 12; ++m) {
    for (const bool leap : {false, true}) {
      add("month " + std::to_string(m) + (leap ? " leap" : ""), *LunarMonthName(m, leap),
          *LunarMonthName(m, leap, Script::Traditional));
    }
  }
  for (int d = 1; d <= 30; ++d) {
    add("day " + std::to_string(d), *LunarDayName(d), *LunarDayName(d, Script::Traditional));
  }
  for (int t = 1; t <= kSolarTerms; ++t) {
    add("term " + std::to_string(t), *SolarTermName(t), *SolarTermName(t, Script::Traditional));
  }
  for (int i = 0; i < kStems; ++i) {
    const auto stem = static_cast<Stem>(i);
    add("stem " + std::to_string(i), Name(stem), Name(stem, Script::Traditional));
  }
  for (int i = 0; i < kBranches; ++i) {
    const auto branch = static_cast<Branch>(i);
    add("branch " + std::to_string(i), Name(branch), Name(branch, Script::Traditional));
    add("animal " + std::to_string(i), ZodiacAnimal(branch),
        ZodiacAnimal(branch, Script::Traditional));
  }
  for (int i = 0; i < kSexagenaryCycle; ++i) {
    add("cycle " + std::to_string(i), SexagenaryName(i), SexagenaryName(i, Script::Traditional));
  }
  add("year 2024", YearName(2024), YearName(2024, Script::Traditional));
  for (std::size_t i = 0; i < kLunarFestivals; ++i) {
    const auto festival = static_cast<LunarFestival>(i);
    add("festival " + std::to_string(i), Name(festival), Name(festival, Script::Traditional));
  }
  for (std::size_t i = 0; i < kObservances; ++i) {
    const auto observance = static_cast<Observance>(i);
    add("observance " + std::to_string(i), Name(observance), Name(observance, Script::Traditional));
  }
  for (std::size_t i = 0; i < kStarSigns; ++i) {
    const auto sign = static_cast<StarSign>(i);
    add("star sign " + std::to_string(i), Name(sign), Name(sign, Script::Traditional));
  }
  return all;
}

// Where OpenCC's s2t tables give another form than the calendar writes: the
// simplified name, OpenCC's form, and why the calendar keeps its own.
struct Exception {
  std::string_view simplified;
  std::string_view opencc;
  const char* reason;
};
constexpr Exception kExceptions[] = {
    {"丑", "醜",
     "a lone 丑 is read as the simplified form of 醜 (ugly); the second earthly branch is 丑 in "
     "traditional text too, as OpenCC itself keeps it in 乙丑 and the other names of the cycle"},
    {"湿地日", "溼地日",
     "s2t writes the variant 溼; the day is 濕地日 as commonly written in Taiwan and Hong Kong "
     "(OpenCC's own s2hk gives 濕地日)"},
};

// The lines of a file run through `opencc -c CONFIG`, or nothing if it fails.
std::vector<std::string> ThroughOpenCC(const std::vector<std::string>& lines,
                                       const std::string& config) {
  const std::string dir = testing::TempDir();
  const std::string in = dir + "nongli_names_simplified.txt";
  const std::string out = dir + "nongli_names_opencc.txt";
  {
    std::ofstream file(in);
    for (const std::string& line : lines) file << line << '\n';
  }
  const std::string command =
      std::string(NONGLI_OPENCC) + " -c " + config + " -i '" + in + "' -o '" + out + "'";
  if (std::system(command.c_str()) != 0) return {};
  std::vector<std::string> converted;
  std::ifstream file(out);
  for (std::string line; std::getline(file, line);) converted.push_back(line);
  static_cast<void>(std::remove(in.c_str()));
  static_cast<void>(std::remove(out.c_str()));
  return converted;
}

TEST(TraditionalNamesTest, EveryNameAsOpenCCWritesIt) {
  if (std::string_view{NONGLI_OPENCC}.empty()) GTEST_SKIP() << "opencc not found";
  const std::vector<Names> names = EveryName();
  std::vector<std::string> simplified;
  simplified.reserve(names.size());
  for (const Names& n : names) simplified.emplace_back(n.simplified);
  const std::vector<std::string> converted = ThroughOpenCC(simplified, "s2t.json");
  ASSERT_EQ(converted.size(), names.size()) << "opencc failed or lost lines";

  std::map<std::string_view, const Exception*> exceptions;
  for (const Exception& e : kExceptions) exceptions[e.simplified] = &e;
  std::set<std::string_view> used;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const Names& n = names[i];
    SCOPED_TRACE(n.what + ": " + std::string(n.simplified));
    EXPECT_FALSE(n.traditional.empty());
    const auto exception = exceptions.find(n.simplified);
    if (exception == exceptions.end()) {
      EXPECT_EQ(n.traditional, converted[i]);
    } else {
      // OpenCC still writes its own form, and the calendar the established one.
      used.insert(n.simplified);
      EXPECT_EQ(converted[i], exception->second->opencc) << exception->second->reason;
      EXPECT_NE(n.traditional, converted[i]) << exception->second->reason;
    }
  }
  // Every exception is met: none stays on the list once the names or the
  // tables no longer need it.
  for (const Exception& e : kExceptions) EXPECT_TRUE(used.contains(e.simplified)) << e.simplified;
}

// The traditional forms that tell the scripts apart, as the calendar writes
// them, and the default left simplified.
TEST(TraditionalNamesTest, TheScriptIsAsked) {
  EXPECT_EQ(LunarMonthName(4, true, Script::Traditional), "閏四月");
  EXPECT_EQ(LunarMonthName(12, false, Script::Traditional), "臘月");
  EXPECT_EQ(LunarMonthName(12), "腊月");
  EXPECT_FALSE(LunarMonthName(13, false, Script::Traditional));
  EXPECT_EQ(SolarTermName(5, Script::Traditional), "驚蟄");
  EXPECT_EQ(SolarTermName(8, Script::Traditional), "穀雨");
  EXPECT_EQ(SolarTermName(16, Script::Traditional), "處暑");
  EXPECT_FALSE(SolarTermName(25, Script::Traditional));
  EXPECT_EQ(ZodiacAnimal(Branch::Chen, Script::Traditional), "龍");
  EXPECT_EQ(ZodiacAnimal(Branch::Wu, Script::Traditional), "馬");
  EXPECT_EQ(ZodiacAnimal(Branch::You, Script::Traditional), "雞");
  EXPECT_EQ(ZodiacAnimal(Branch::Hai, Script::Traditional), "豬");
  EXPECT_EQ(ZodiacAnimal(Branch::Hai), "猪");
  EXPECT_EQ(Name(LunarFestival::SpringFestival, Script::Traditional), "春節");
  EXPECT_EQ(Name(LunarFestival::DragonBoatFestival, Script::Traditional), "端午節");
  EXPECT_EQ(Name(Observance::NationalDay, Script::Traditional), "國慶節");
  EXPECT_EQ(Name(StarSign::Pisces, Script::Traditional), "雙魚座");
  EXPECT_EQ(Name(Branch::Chou, Script::Traditional), "丑");
  EXPECT_EQ(YearName(2024, Script::Traditional), "甲辰");
  EXPECT_FALSE(LunarDayName(0, Script::Traditional));
  EXPECT_EQ(LunarDayName(21, Script::Traditional), "廿一");
}

}  // namespace
}  // namespace nongli
