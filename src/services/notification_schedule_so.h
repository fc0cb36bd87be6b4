/*
 * Holds the week's reminder plan as plain data: a repeat flag and an ordered list of entries, each
 * with a weekday, a local time, two text keys and an enabled flag. Entries are built through
 * Create, collected by the authoring methods and read through getters, while Describe hands the
 * same members by name to a visitor. Ranges are not checked here;
 * NotificationManager::ValidateSchedule drops the entries it refuses.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/text/date_time.h"

namespace game {

// The week's reminder notifications; authored content.
class NotificationScheduleSO {
public:
    // One reminder at a local weekday and time.
    class Entry {
    public:
        // A missing term is the empty text.
        static Entry Create(engine::DayOfWeek day, int hour, int minute, bool isMorning,
                            std::string titleI2Key, std::string descriptionI2Key, bool enabled) {
            // Values are stored as given: an hour of 25 is kept here and refused only by
            // NotificationManager::EntryError.
            Entry entry;
            entry.day_ = day;
            entry.hour_ = hour;
            entry.minute_ = minute;
            entry.isMorning_ = isMorning;
            entry.titleI2Key_ = std::move(titleI2Key);
            entry.descriptionI2Key_ = std::move(descriptionI2Key);
            entry.enabled_ = enabled;
            return entry;
        }

        engine::DayOfWeek Day() const { return day_; }
        int Hour() const { return hour_; }
        int Minute() const { return minute_; }
        // Descriptive only; planning ignores it.
        bool IsMorning() const { return isMorning_; }
        const std::string& TitleI2Key() const { return titleI2Key_; }
        const std::string& DescriptionI2Key() const { return descriptionI2Key_; }
        bool Enabled() const { return enabled_; }

        // Self may be a const or a mutable Entry, so one member list serves visitors that read the
        // fields and visitors that assign them. The quoted names are what a visitor sees, whatever
        // the private fields are called.
        template <typename V, typename Self>
        static void Describe(V& v, Self& self) {
            v.Member("Day", self.day_);
            v.Member("Hour", self.hour_);
            v.Member("Minute", self.minute_);
            v.Member("IsMorning", self.isMorning_);
            v.Member("TitleI2Key", self.titleI2Key_);
            v.Member("DescriptionI2Key", self.descriptionI2Key_);
            v.Member("Enabled", self.enabled_);
        }

    private:
        // An entry made without Create is an enabled reminder for Monday at 08:00 with empty keys.
        engine::DayOfWeek day_ = engine::DayOfWeek::Monday;
        int hour_ = 8;
        int minute_ = 0;
        bool isMorning_ = true;
        std::string titleI2Key_;
        std::string descriptionI2Key_;
        bool enabled_ = true;
    };

    bool WeeklyRepeat() const { return weeklyRepeat_; }
    // Refers to the live list, so ClearEntries, AddEntry and KeepEntries can invalidate references
    // and iterators taken from it.
    const std::vector<Entry>& Entries() const { return entries_; }

    // Authoring.
    void ClearEntries() { entries_.clear(); }
    void AddEntry(const Entry& entry) { entries_.push_back(entry); }
    void SetWeeklyRepeat(bool value) { weeklyRepeat_ = value; }
    // Keeps only the entries `keep` accepts, in order.
    template <class Predicate>
    void KeepEntries(Predicate keep) {
        // erase_if removes what its predicate accepts, hence the negation.
        std::erase_if(entries_, [&](const Entry& entry) { return !keep(entry); });
    }

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("WeeklyRepeat", self.weeklyRepeat_);
        v.Member("Entries", self.entries_);
    }

private:
    bool weeklyRepeat_ = true;
    std::vector<Entry> entries_;
};

}  // namespace game
