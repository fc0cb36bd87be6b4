/*
 * Turns a downloaded JSON catalogue into a read-only table and answers lookups by key or label.
 * Parse reads the bundles first, then the entries, swapping each dependency name for a copy of
 * that bundle's details, and last gathers the distinct keys. The helpers report a bad value by
 * throwing json::FieldError, which Parse catches and turns into null plus an error text, so a
 * caller gets a whole catalogue or none. Locate then scans the entries in catalogue order.
 */
#include "engine/content/resource_locator.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/json/field_reader.h"

namespace engine {
namespace {

constexpr std::string_view kBaseToken = "{base}";

bool IsSafeFileName(std::string_view name) {
    // "." and ".." consist of allowed characters yet name directories, so they need their own
    // test; a slash already fails the character test below.
    if (name.empty() || name == "." || name == "..") return false;
    return std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
               c == '_' || c == '-';
    });
}

std::string WithBase(std::string text, std::string_view baseUrl) {
    // Stepping past the inserted text keeps a base URL that itself holds the token from being
    // expanded again without end. For "{base}/a" and the base "xyz" the result is "xyz/a", and the
    // search goes on from index 3.
    for (size_t at = text.find(kBaseToken); at != std::string::npos; at = text.find(kBaseToken, at)) {
        text.replace(at, kBaseToken.size(), baseUrl);
        at += baseUrl.size();
    }
    return text;
}

bool IsHttpUrl(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

// The catalog is downloaded: null where a value belongs is refused like a wrong type. Each reader throws
// json::FieldError naming the member's path.
using CatalogReader = json::FieldReader<nlohmann::json>;

BundleInfo ReadBundle(const nlohmann::json& item, std::string_view baseUrl, json::FieldContext& context) {
    BundleInfo bundle;
    CatalogReader fields(item, context);
    fields.Required("name", bundle.name);
    fields.Required("url", bundle.url);
    fields.Member("hash", bundle.hash);
    fields.Member("size", bundle.size);
    // An absent hash stays empty and is accepted; an empty name is not.
    if (!IsSafeFileName(bundle.name) || (!bundle.hash.empty() && !IsSafeFileName(bundle.hash)))
        context.Fail("bundle name or hash is not a plain file name: " + bundle.name);
    // Expanded before the scheme test, since a url that starts with the token shows no scheme
    // until then.
    bundle.url = WithBase(bundle.url, baseUrl);
    if (!IsHttpUrl(bundle.url)) context.Fail("bundle url is not http or https: " + bundle.name);
    if (bundle.size < 0) context.Fail("bundle size is not a count of bytes: " + bundle.name);
    return bundle;
}

std::map<std::string, BundleInfo, std::less<>> ReadBundles(const nlohmann::json& root,
                                                           std::string_view baseUrl,
                                                           json::FieldContext& context) {
    std::map<std::string, BundleInfo, std::less<>> bundles;
    const auto list = root.find("bundles");
    // The list is optional: a catalogue without it is valid as long as no entry names a
    // dependency.
    if (list == root.end()) return bundles;
    json::FieldContext::Step inBundles(context, "bundles");
    if (!list->is_array()) context.Fail("expected a list");
    for (std::size_t i = 0; i < list->size(); ++i) {
        json::FieldContext::Step inBundle(context, i);
        BundleInfo bundle = ReadBundle((*list)[i], baseUrl, context);
        // Copied first because bundle is moved into the call below, and the name is still needed
        // for the error when the map already holds it.
        const std::string name = bundle.name;
        if (!bundles.emplace(name, std::move(bundle)).second) context.Fail("bundle listed twice: " + name);
    }
    return bundles;
}

}  // namespace

std::shared_ptr<const ResourceLocator> ResourceLocator::Parse(std::string_view text, std::string_view baseUrl,
                                                              std::string& error) {
    // With exceptions turned off, malformed text gives a discarded value instead of a throw.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "catalog is not a JSON object";
        return nullptr;
    }
    try {
        auto locator = std::make_shared<ResourceLocator>();
        json::FieldContext context(json::NullMember::Rejected);
        CatalogReader catalog(root, context);
        catalog.Required("catalogId", locator->id_);
        if (locator->id_.empty()) context.Fail("catalog has no catalogId");
        const auto bundles = ReadBundles(root, baseUrl, context);
        const auto entries = root.find("entries");
        // Entered before the check, so a missing list is reported under its own name.
        json::FieldContext::Step inEntries(context, "entries");
        if (entries == root.end() || !entries->is_array()) context.Fail("catalog has no list of entries");
        for (std::size_t i = 0; i < entries->size(); ++i) {
            json::FieldContext::Step inEntry(context, i);
            Entry entry;
            ResourceLocation& location = entry.location;
            std::vector<std::string> dependencies;
            CatalogReader fields((*entries)[i], context);
            fields.Required("key", location.primaryKey);
            fields.Required("internalId", location.internalId);
            fields.Member("type", location.type);
            fields.Member("labels", entry.labels);
            fields.Member("dependencies", dependencies);
            if (location.primaryKey.empty()) context.Fail("an entry needs a key");
            // Unlike a bundle url, an internal id may be a plain path, so no scheme is demanded.
            location.internalId = WithBase(location.internalId, baseUrl);
            for (const std::string& name : dependencies) {
                const auto bundle = bundles.find(name);
                if (bundle == bundles.end())
                    context.Fail("entry " + location.primaryKey + " depends on an unknown bundle: " + name);
                // Stored by value, because the bundles map ends with this call.
                location.dependencies.push_back(bundle->second);
            }
            locator->entries_.push_back(std::move(entry));
        }
        auto addKey = [&](const std::string& key) {
            if (std::ranges::find(locator->keys_, key) == locator->keys_.end()) locator->keys_.push_back(key);
        };
        // Two passes put all primary keys ahead of the labels. Entries "a" with label "x" and "b"
        // with labels "a" and "y" give the keys a, b, x, y: the label "a" is already present and
        // is skipped.
        for (const Entry& entry : locator->entries_) addKey(entry.location.primaryKey);
        for (const Entry& entry : locator->entries_) std::ranges::for_each(entry.labels, addKey);
        return locator;
    } catch (const json::FieldError& failure) {
        // Handed back to the caller, which logs it with the catalog's address.
        error = failure.what();
        return nullptr;
    }
}

// Appends to locations without clearing it; the result tells only whether this call added
// something. An entry is added once even when both its key and a label match.
bool ResourceLocator::Locate(std::string_view key, std::string_view type,
                             std::vector<ResourceLocation>& locations) const {
    bool found = false;
    for (const Entry& entry : entries_) {
        const bool named =
            entry.location.primaryKey == key || std::ranges::find(entry.labels, key) != entry.labels.end();
        if (!named || (!type.empty() && entry.location.type != type)) continue;
        locations.push_back(entry.location);
        found = true;
    }
    return found;
}

}  // namespace engine
