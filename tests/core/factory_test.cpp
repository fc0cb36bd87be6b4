/*
 * Tests the machinery that turns compile-time class lists into factories keyed by an enum or a
 * string. A ProductList specialization names the classes for a base, the scanner makes an instance
 * of each in list order, and the factories register classes under the key their instance carries.
 * The plain factory makes a new object per request, while the caching ones hand out a kept
 * instance. The sample classes supply the hard cases: a shared key, a throwing constructor, a
 * product derived from another, and classes that may not be listed.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/cache_factory_generic.h"
#include "core/data_with_option.h"
#include "core/factory_generic.h"

namespace game {
namespace {

// No listed class carries Delta, so it serves as a key without a product.
enum class Kind { Alpha, Beta, Gamma, Delta };

class Module : public DataWithOption<Kind> {
public:
    virtual std::string Name() const = 0;

protected:
    using DataWithOption::DataWithOption;
};

class First : public Module {
public:
    First() : Module(Kind::Alpha) {}
    std::string Name() const override { return "First"; }

protected:
    // Lets a subclass bring its own key; under Alpha, FirstChild would lose to First.
    explicit First(Kind key) : Module(key) {}
};

// Same key as First, listed later: never registered.
class Second : public Module {
public:
    Second() : Module(Kind::Alpha) {}
    std::string Name() const override { return "Second"; }
};

// Passes the compile-time check but fails when made, so Beta ends up without a product in either
// factory.
class Throwing : public Module {
public:
    // Raised before the throw, so it counts failed attempts and reveals when the list was scanned.
    static inline int attempts = 0;
    Throwing() : Module(Kind::Beta) {
        ++attempts;
        throw std::runtime_error("cannot be made");
    }
    std::string Name() const override { return "Throwing"; }
};

// Derived from a registered class, under a key of its own.
class FirstChild : public First {
public:
    FirstChild() : First(Kind::Gamma) {}
    std::string Name() const override { return "FirstChild"; }
};

class Abstract : public Module {
public:
    Abstract() : Module(Kind::Delta) {}
};

class NeedsArgument : public Module {
public:
    explicit NeedsArgument(int) : Module(Kind::Delta) {}
    std::string Name() const override { return "NeedsArgument"; }
};

struct Unrelated {};

// A product must derive from the base and be constructible without arguments; these checks fail at
// compile time, before any factory is built.
static_assert(ProductOf<First, Module> && ProductOf<FirstChild, Module>);
static_assert(!ProductOf<Abstract, Module>, "abstract classes cannot be listed");
static_assert(!ProductOf<NeedsArgument, Module>,
              "classes without a parameterless constructor cannot be listed");
// Unrelated can be made without arguments, but it does not derive from Module.
static_assert(!ProductOf<Module, Module> && !ProductOf<Unrelated, Module>);

class Labelled : public DataWithOptionString {
protected:
    using DataWithOptionString::DataWithOptionString;
};

template <const char* Label>
class LabelledAs : public Labelled {
public:
    LabelledAs() : Labelled(Label) {}
};

// Named arrays are needed because a string literal cannot be a template argument.
constexpr char kAlpha[] = "alpha", kBeta[] = "beta", kEmpty[] = "";
using Unnamed = LabelledAs<kEmpty>;
using Named = LabelledAs<kAlpha>;
// Inherits the "alpha" key and is listed after Named, so it is not registered.
class NamedAgain : public Named {};
using NamedBeta = LabelledAs<kBeta>;

}  // namespace

// The unnamed namespace is closed around these specializations because they must be declared in a
// namespace that encloses the primary template. List order matters: the earlier class wins a
// shared key.
template <>
struct ProductList<Module> : Products<Module, First, Second, Throwing, FirstChild> {};

template <>
struct ProductList<Labelled> : Products<Labelled, Unnamed, Named, NamedAgain, NamedBeta> {};

namespace {

// Walks the sequence to its end, so each listed class is attempted, the throwing one included.
std::vector<std::string> NamesOf(FactoryTypeScanner::Sequence<Module> sequence) {
    std::vector<std::string> names;
    for (auto& scanned : sequence) names.push_back(scanned.instance->Name());
    return names;
}

TEST(FactoryTest, ScanSkipsClassesThatCannotBeMadeAndKeepsListOrder) {
    // Second is present although it shares a key with First: the scan ignores keys and leaves
    // duplicates to the factories.
    EXPECT_EQ(NamesOf(FactoryTypeScanner::Scan<Module>()),
              (std::vector<std::string>{"First", "Second", "FirstChild"}));

    // Lazy: nothing past the first class is made until asked for.
    int before = Throwing::attempts;
    auto sequence = FactoryTypeScanner::Scan<Module>();
    auto it = sequence.begin();
    EXPECT_EQ((*it).instance->Name(), "First");
    // Throwing is third in the list, so making the first class must not have reached it.
    EXPECT_EQ(Throwing::attempts, before);
}

TEST(FactoryTest, FirstListedClassWinsAKeyAndEachGetMakesANewObject) {
    using Factory = FactoryGeneric<Kind, Module>;
    // Alpha comes from First and Gamma from FirstChild, in list order; Beta is missing because its
    // class could not be made.
    EXPECT_EQ(Factory::Keys(), (std::vector<Kind>{Kind::Alpha, Kind::Gamma}));
    // Read after Keys() has forced the build, so a later rescan would raise the counter above this
    // value.
    int attemptsAfterBuild = Throwing::attempts;

    auto one = Factory::Get(Kind::Alpha);
    auto two = Factory::Get(Kind::Alpha);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->Name(), "First");
    EXPECT_NE(one.get(), two.get());
    EXPECT_EQ(Factory::Get(Kind::Gamma)->Name(), "FirstChild");

    EXPECT_FALSE(Factory::Has(Kind::Beta));
    EXPECT_EQ(Factory::Get(Kind::Beta), nullptr);
    EXPECT_EQ(Factory::Get(Kind::Delta), nullptr);
    EXPECT_EQ(Throwing::attempts, attemptsAfterBuild);  // built once, on first use
}

TEST(FactoryTest, CachingFactoryKeepsTheFirstInstancePerKey) {
    using Factory = CacheFactoryGeneric<Kind, Module>;
    auto alpha = Factory::GetModule(Kind::Alpha);
    ASSERT_NE(alpha, nullptr);
    EXPECT_EQ(alpha->Name(), "First");
    EXPECT_EQ(Factory::GetModule(Kind::Alpha), alpha);
    EXPECT_EQ(Factory::GetModule<First>(), alpha);
    EXPECT_EQ(Factory::GetModule<Second>(), nullptr);  // lost its key to First
    EXPECT_EQ(Factory::GetModule<FirstChild>()->Name(), "FirstChild");
    EXPECT_EQ(Factory::GetModule(Kind::Beta), nullptr);
    // The two are First and FirstChild.
    EXPECT_EQ(Factory::GetRegisteredModules().Size(), 2u);

    // A module kept by a caller outlives a rebuild.
    Factory::Init();
    EXPECT_EQ(alpha->Name(), "First");
    // The caller still holds the old module, so its address cannot have been reused and a
    // different pointer proves a new instance.
    EXPECT_NE(Factory::GetModule(Kind::Alpha), alpha);
}

TEST(FactoryTest, StringCachingFactoryIgnoresEmptyKeys) {
    using Factory = CacheFactoryGenericString<Labelled>;
    EXPECT_EQ(Factory::GetModule(""), nullptr);
    EXPECT_EQ(Factory::GetModule<Unnamed>(), nullptr);
    // Lookup by class wants the exact class: the "alpha" slot holds a Named, which is no
    // NamedAgain.
    EXPECT_EQ(Factory::GetModule<NamedAgain>(), nullptr);
    EXPECT_EQ(Factory::GetModule<Named>(), Factory::GetModule("alpha"));
    EXPECT_EQ(Factory::GetModule<NamedBeta>()->type, "beta");
    EXPECT_EQ(Factory::GetModule("missing"), nullptr);
}

}  // namespace
}  // namespace game
