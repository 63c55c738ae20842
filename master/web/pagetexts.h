#pragma once

#include <span>

// Every text the browser page shows, by the context and source text under
// which the programs' catalogues (translations/tessarin_<language>.ts) hold
// it. The page says what the desktop student says in the student's own
// contexts; what only the page says is in the context "WebPage". The build
// turns this list and the catalogues into the page's catalogue.js.
namespace PageTexts {

struct Source {
    const char *text;
    const char *comment;  // the disambiguation, "" for none
};

struct Text {
    const char *context;
    Source source;
};

std::span<const Text> all();

}  // namespace PageTexts
