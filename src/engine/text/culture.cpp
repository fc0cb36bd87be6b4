/*
 * Builds two English-language symbol sets on first use and holds a pointer to the current one,
 * falling back to the invariant set while it is null. Fields not set here keep the defaults of the
 * class.
 */
#include "engine/text/culture.h"

namespace engine {
namespace {

Culture EnglishNames() {
    Culture c;
    c.monthNames = {"January", "February", "March",     "April",   "May",      "June",
                    "July",    "August",   "September", "October", "November", "December"};
    c.abbreviatedMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Sunday comes first, matching DayOfWeek, where Sunday is 0.
    c.dayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    c.abbreviatedDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    return c;
}

Culture MakeEnUS() {
    Culture c = EnglishNames();
    c.name = "en-US";
    c.positiveInfinity = "\u221E";
    c.negativeInfinity = "-\u221E";
    c.shortDatePattern = "M/d/yyyy";
    c.longDatePattern = "dddd, MMMM d, yyyy";
    c.shortTimePattern = "h:mm tt";
    c.longTimePattern = "h:mm:ss tt";
    return c;
}

// Shares its names with en-US but has zero-padded short dates and 24-hour times without a
// designator.
Culture MakeInvariant() {
    Culture c = EnglishNames();
    c.name = "";
    c.positiveInfinity = "Infinity";
    c.negativeInfinity = "-Infinity";
    c.shortDatePattern = "MM/dd/yyyy";
    c.longDatePattern = "dddd, dd MMMM yyyy";
    c.shortTimePattern = "HH:mm";
    c.longTimePattern = "HH:mm:ss";
    return c;
}

// Constant-initialised, so it is valid even during other files' static start-up.
const Culture* currentCulture = nullptr;

}  // namespace

const Culture& Culture::EnUS() {
    static const Culture culture = MakeEnUS();
    return culture;
}

const Culture& Culture::Invariant() {
    static const Culture culture = MakeInvariant();
    return culture;
}

const Culture& Culture::Current() {
    return currentCulture != nullptr ? *currentCulture : Invariant();
}

// Keeps only the address, so the culture passed must outlive its use as current; EnUS() and
// Invariant() return statics and qualify.
void Culture::SetCurrent(const Culture& culture) {
    currentCulture = &culture;
}

}  // namespace engine
