/*
 * Defines the request bodies of the game server's account and save calls. Each record lists its
 * members once, in Describe, and a visitor walks that list in order. Self is a template parameter,
 * so the same list serves const and mutable records. The order of the Member calls and the names
 * given there set the wire form, so a change to either changes what is sent.
 */
#pragma once

#include <string>

#include "account/external_auth_provider.h"
#include "data/records/record_types.h"

namespace game {

// Request bodies sent to the game server, in the plain record encoding; members in wire order.

struct PayloadData {
    // This record names no provider or account, only the device. Its texts start at Text's own
    // default, while the other records start theirs from an empty string.
    Text DeviceId;
    Text Json;

    static constexpr RecordForm kForm = RecordForm::Plain;
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        // The quoted name is what goes on the wire: renaming the C++ field alone leaves the body
        // as it was.
        v.Member("DeviceId", self.DeviceId);
        v.Member("Json", self.Json);
    }
    // The defaulted comparison covers every field, including fields added later.
    bool operator==(const PayloadData&) const = default;
};

struct ExternalSignInPayload {
    // Google is only the starting value; a request for the game centre must set this.
    ExternalAuthProvider Provider = ExternalAuthProvider::Google;
    Text ExternalId = std::string();
    Text DeviceId = std::string();

    static constexpr RecordForm kForm = RecordForm::Plain;
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        // ExternalId comes before DeviceId here, the reverse of ExternalLinkPayload, so the two
        // lists cannot be swapped.
        v.Member("Provider", self.Provider);
        v.Member("ExternalId", self.ExternalId);
        v.Member("DeviceId", self.DeviceId);
    }
    bool operator==(const ExternalSignInPayload&) const = default;
};

struct ExternalLinkPayload {
    ExternalAuthProvider Provider = ExternalAuthProvider::Google;
    Text DeviceId = std::string();
    Text ExternalId = std::string();
    // Off unless set, so a caller that leaves it alone sends an ordinary, unforced link.
    bool Force = false;

    static constexpr RecordForm kForm = RecordForm::Plain;
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("Provider", self.Provider);
        v.Member("DeviceId", self.DeviceId);
        v.Member("ExternalId", self.ExternalId);
        v.Member("Force", self.Force);
    }
    bool operator==(const ExternalLinkPayload&) const = default;
};

// Carries no external id: the link to remove is described by provider and device alone.
struct ExternalUnlinkPayload {
    ExternalAuthProvider Provider = ExternalAuthProvider::Google;
    Text DeviceId = std::string();

    static constexpr RecordForm kForm = RecordForm::Plain;
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("Provider", self.Provider);
        v.Member("DeviceId", self.DeviceId);
    }
    bool operator==(const ExternalUnlinkPayload&) const = default;
};

struct ExternalSavePayload {
    ExternalAuthProvider Provider = ExternalAuthProvider::Google;
    Text ExternalId = std::string();
    Text DeviceId = std::string();
    // The save travels as one text value inside this record, not as nested members.
    Text Json = std::string();

    static constexpr RecordForm kForm = RecordForm::Plain;
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("Provider", self.Provider);
        v.Member("ExternalId", self.ExternalId);
        v.Member("DeviceId", self.DeviceId);
        v.Member("Json", self.Json);
    }
    bool operator==(const ExternalSavePayload&) const = default;
};

// Has no device id, so two devices asking for the same account send the same body.
struct ExternalGetPayload {
    ExternalAuthProvider Provider = ExternalAuthProvider::Google;
    Text ExternalId = std::string();

    static constexpr RecordForm kForm = RecordForm::Plain;
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("Provider", self.Provider);
        v.Member("ExternalId", self.ExternalId);
    }
    bool operator==(const ExternalGetPayload&) const = default;
};

}  // namespace game
