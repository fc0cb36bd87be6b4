#include "engine/content/resource_locator.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using nlohmann::json;

constexpr std::string_view kBaseToken = "{base}";

bool IsSafeFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    return std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
               c == '_' || c == '-';
    });
}

std::string WithBase(std::string text, std::string_view baseUrl) {
    for (size_t at = text.find(kBaseToken); at != std::string::npos; at = text.find(kBaseToken, at)) {
        text.replace(at, kBaseToken.size(), baseUrl);
        at += baseUrl.size();
    }
    return text;
}

bool IsHttpUrl(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

// A string member; absent gives fallback, any other type fails.
bool ReadString(const json& object, const char* name, std::string& out, bool required) {
    const auto found = object.find(name);
    if (found == object.end()) return !required;
    if (!found->is_string()) return false;
    out = found->get<std::string>();
    return true;
}

bool ReadStringList(const json& object, const char* name, std::vector<std::string>& out) {
    const auto found = object.find(name);
    if (found == object.end()) return true;
    if (!found->is_array()) return false;
    for (const json& item : *found) {
        if (!item.is_string()) return false;
        out.push_back(item.get<std::string>());
    }
    return true;
}

std::optional<BundleInfo> ReadBundle(const json& item, std::string_view baseUrl, std::string& error) {
    BundleInfo bundle;
    if (!item.is_object() || !ReadString(item, "name", bundle.name, true) ||
        !ReadString(item, "url", bundle.url, true) || !ReadString(item, "hash", bundle.hash, false)) {
        error = "a bundle needs a string name and url";
        return std::nullopt;
    }
    if (!IsSafeFileName(bundle.name) || (!bundle.hash.empty() && !IsSafeFileName(bundle.hash))) {
        error = "bundle name or hash is not a plain file name: " + bundle.name;
        return std::nullopt;
    }
    bundle.url = WithBase(bundle.url, baseUrl);
    if (!IsHttpUrl(bundle.url)) {
        error = "bundle url is not http or https: " + bundle.name;
        return std::nullopt;
    }
    if (const auto size = item.find("size"); size != item.end()) {
        if (!size->is_number_integer() || size->get<int64_t>() < 0) {
            error = "bundle size is not a count of bytes: " + bundle.name;
            return std::nullopt;
        }
        bundle.size = size->get<int64_t>();
    }
    return bundle;
}

}  // namespace

std::shared_ptr<const ResourceLocator> ResourceLocator::Parse(std::string_view text, std::string_view baseUrl,
                                                              std::string& error) {
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "catalog is not a JSON object";
        return nullptr;
    }
    auto locator = std::make_shared<ResourceLocator>();
    if (!ReadString(root, "catalogId", locator->id_, true) || locator->id_.empty()) {
        error = "catalog has no catalogId";
        return nullptr;
    }
    std::map<std::string, BundleInfo, std::less<>> bundles;
    if (const auto list = root.find("bundles"); list != root.end()) {
        if (!list->is_array()) {
            error = "bundles is not a list";
            return nullptr;
        }
        for (const json& item : *list) {
            auto bundle = ReadBundle(item, baseUrl, error);
            if (!bundle) return nullptr;
            const std::string name = bundle->name;
            if (!bundles.emplace(name, std::move(*bundle)).second) {
                error = "bundle listed twice: " + name;
                return nullptr;
            }
        }
    }
    const auto entries = root.find("entries");
    if (entries == root.end() || !entries->is_array()) {
        error = "catalog has no list of entries";
        return nullptr;
    }
    for (const json& item : *entries) {
        Entry entry;
        ResourceLocation& location = entry.location;
        std::vector<std::string> dependencies;
        if (!item.is_object() || !ReadString(item, "key", location.primaryKey, true) ||
            location.primaryKey.empty() || !ReadString(item, "internalId", location.internalId, true) ||
            !ReadString(item, "type", location.type, false) ||
            !ReadStringList(item, "labels", entry.labels) ||
            !ReadStringList(item, "dependencies", dependencies)) {
            error = "an entry needs a key, an internalId and lists of strings";
            return nullptr;
        }
        location.internalId = WithBase(location.internalId, baseUrl);
        for (const std::string& name : dependencies) {
            const auto bundle = bundles.find(name);
            if (bundle == bundles.end()) {
                error = "entry " + location.primaryKey + " depends on an unknown bundle: " + name;
                return nullptr;
            }
            location.dependencies.push_back(bundle->second);
        }
        locator->entries_.push_back(std::move(entry));
    }
    auto addKey = [&](const std::string& key) {
        if (std::ranges::find(locator->keys_, key) == locator->keys_.end()) locator->keys_.push_back(key);
    };
    for (const Entry& entry : locator->entries_) addKey(entry.location.primaryKey);
    for (const Entry& entry : locator->entries_) std::ranges::for_each(entry.labels, addKey);
    return locator;
}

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
