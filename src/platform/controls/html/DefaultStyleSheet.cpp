#include "platform/controls/html/PageLayout.h"

namespace platform::html {

// What a page looks like before its own styles: blocks, headings, lists, tables and
// links, and nothing shown of the head, scripts or style sheets.
const char* const kDefaultStyleSheet = R"(
html, address, blockquote, body, center, dd, div, dl, dt, fieldset, form, frame, frameset,
h1, h2, h3, h4, h5, h6, hr, menu, ol, p, pre, ul, header, footer, section, article, nav, main { display: block; }
head, script, style, title, meta, link, noscript, template, iframe, object, embed { display: none; }
body { margin: 4px; line-height: 1.25; }
p, blockquote, ul, ol, dl, pre { margin-top: 0.6em; margin-bottom: 0.6em; }
h1 { font-size: 1.6em; margin: 0.5em 0; font-weight: bold; }
h2 { font-size: 1.4em; margin: 0.5em 0; font-weight: bold; }
h3 { font-size: 1.2em; margin: 0.5em 0; font-weight: bold; }
h4, h5, h6 { font-size: 1em; margin: 0.5em 0; font-weight: bold; }
b, strong, th { font-weight: bold; }
i, em, cite, var, dfn { font-style: italic; }
u, ins { text-decoration: underline; }
s, strike, del { text-decoration: line-through; }
small { font-size: 0.85em; }
big { font-size: 1.15em; }
center { text-align: center; }
pre { white-space: pre; }
ul, ol { padding-left: 24px; }
ul { list-style-type: disc; }
ol { list-style-type: decimal; }
li { display: list-item; }
hr { border-top: 1px solid #888888; margin: 0.5em 0; }
a { color: #1A55C0; text-decoration: underline; }
img { display: inline-block; }
table { display: table; border-collapse: separate; border-spacing: 2px; }
thead { display: table-header-group; }
tbody { display: table-row-group; }
tfoot { display: table-footer-group; }
tr { display: table-row; }
td, th { display: table-cell; padding: 1px; vertical-align: inherit; }
th { text-align: center; }
br { display: block; }
)";

}  // namespace platform::html
