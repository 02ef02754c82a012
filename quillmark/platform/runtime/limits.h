#pragma once

// Every limit of the library. They stand between hostile or mistaken input and the memory, the
// stack and the patience of the application. docs/limits.md lists them for users.

#include <cstddef>
#include <cstdint>

namespace quillmark {

// Documents

/// Tables within tables.
inline constexpr int kMaxNestingDepth = 32;
/// Blocks within blocks in a native file, which takes three for each nested table.
inline constexpr int kMaxBlockDepth = 256;
inline constexpr int kMaxTableColumns = 16'384;
/// Rows times columns of one table.
inline constexpr std::int64_t kMaxTableCells = 50'000'000;
/// Text, paragraph or list styles of one style sheet.
inline constexpr int kMaxStyleCount = 4'000'000;
inline constexpr int kMaxListLevels = 9;
/// Of one paragraph style.
inline constexpr int kMaxTabStops = 256;
inline constexpr int kMaxSpacesInTab = 256;
/// Either side of a page, and the least room for text on it, in millimeters.
inline constexpr double kMaxPageSize = 5'000;
inline constexpr double kMinTextAreaSize = 10;
/// Links that lead to links, in the name of a file that is written.
inline constexpr int kMaxSymbolicLinks = 40;

/// Names kept for each kind of part that a document leaves out, and the characters of each.
inline constexpr int kMaxOmissionNames = 8;
inline constexpr std::size_t kMaxOmissionNameLength = 200;

// Foreign formats

/// Table positions of one document that have no cell of their own in the file: those that spans
/// cover, and those that short rows lack.
inline constexpr std::int64_t kMaxImpliedTablePositions = 1'000'000;
/// Characters that are kept of a font name or a list marker in an RTF or DocX file.
inline constexpr std::size_t kMaxImportedNameLength = 64;
/// Characters in the links and hints of one file, counted for each item that they cover.
inline constexpr std::size_t kMaxImportedLinkCharacters = 64'000'000;
/// The parts of a DocX file that are read, together and unpacked, and their elements and
/// attributes.
inline constexpr std::size_t kMaxDocXUnpackedBytes = std::size_t{128} << 20;
inline constexpr std::size_t kMaxDocXNodes = 4'000'000;
/// Elements within elements in the body of a DocX file, and fields within fields.
inline constexpr int kMaxDocXDepth = 128;
/// Styles of a DocX file that are based on one another.
inline constexpr int kMaxDocXStyleChain = 64;
/// The styles that a DocX file defines, and the different formats that its text has.
inline constexpr int kMaxDocXStyles = 50'000;
/// Groups within groups in an RTF file.
inline constexpr int kMaxRtfGroupDepth = 512;
/// Characters in the instruction of a link in an RTF file.
inline constexpr std::size_t kMaxRtfLinkLength = 4'096;
/// An HTML or Markdown file, and the HTML that a Markdown file becomes.
inline constexpr std::size_t kMaxHtmlBytes = std::size_t{256} << 20;
/// The parsed form of an HTML file: in all, and for each byte of the file.
inline constexpr std::size_t kMaxHtmlTreeBytes = std::size_t{2} << 30;
inline constexpr std::size_t kMaxHtmlTreeGrowth = 512;
/// Elements within elements.
inline constexpr int kMaxHtmlDepth = 400;
/// Formatting elements that were never closed and go on in later paragraphs. Further ones end with
/// their paragraph.
inline constexpr int kMaxHtmlUnclosedFormats = 16;
/// Further selectors and longer values are passed over.
inline constexpr std::size_t kMaxCssSelectors = 50'000;
inline constexpr std::size_t kMaxCssValueLength = 1'024;

// Pictures and pages

/// Pages of one printed document.
inline constexpr int kMaxPageCount = 200'000;
/// In inches. A layout takes any longer indent, spacing, width or height as this long.
inline constexpr int kMaxLayoutLength = 1'000;
/// In points. A layout takes any other size as the nearest of these.
inline constexpr float kMinLayoutFontSize = 1;
inline constexpr float kMaxLayoutFontSize = 2'000;
/// Characters that are shaped together; a longer word is shaped in parts.
inline constexpr std::size_t kMaxShapedLength = 256;
/// The shaped words that a layout keeps for each font and direction.
inline constexpr std::size_t kMaxShapedWords = 50'000;
/// Characters in the address of a link in a PDF file; text with a longer one is plain text.
inline constexpr std::size_t kMaxPdfLinkLength = 2'048;
/// The dots, hyphens or like characters that fill one tab; more than the widest page holds.
inline constexpr int kMaxLeaderCharacters = 4'096;

/// Width times height of a picture or a bitmap; 256 MB once decoded.
inline constexpr std::int64_t kMaxPicturePixels = 64'000'000;
/// Pixels for each byte of a picture's file; twice what a blank PNG can reach.
inline constexpr std::int64_t kMaxPixelsPerByte = 16'384;
/// The decoded pictures that one canvas keeps for reuse, and their pixels.
inline constexpr std::size_t kMaxCachedPictures = 4'096;
inline constexpr std::int64_t kMaxCachedPicturePixels = 64'000'000;

// Numbers and formats

inline constexpr int kMaxRomanNumber = 9'999;
inline constexpr int kMaxHebrewNumber = 999;
/// The number of digits that an integer format may pad to.
inline constexpr int kMaxMinDigits = 1'000;

// Expressions

inline constexpr int kMaxFunctionArguments = 9;
/// Function calls within function calls. Plain brackets nest without limit.
inline constexpr int kMaxNestedFunctionCalls = 10;
/// Characters in the result of `repeat`.
inline constexpr std::int64_t kMaxRepeatLength = 1'000'000;
/// Characters in each text that an evaluation reads or makes, and in the result of `query`.
inline constexpr std::size_t kMaxExpressionCharacters = 50'000'000;
/// Characters in the texts that an evaluation holds at one time, as operands that wait for their
/// operator. Two texts of the greatest length may meet at one operator.
inline constexpr std::size_t kMaxHeldExpressionCharacters = 2 * kMaxExpressionCharacters;

// Data

/// The rows of one SQL query, which are held in memory.
inline constexpr std::size_t kMaxQueryResultBytes = std::size_t{1} << 31;
/// How long a query waits for a database that somebody else has locked.
inline constexpr int kMaxDatabaseWaitMilliseconds = 5'000;

// Runs

/// Calls of the `query` function within the templates of others.
inline constexpr int kMaxQueryFunctionDepth = 32;
/// Distinct field texts that a run keeps parsed. Further ones are parsed each time they are met.
inline constexpr std::size_t kMaxCachedFields = 10'000;
/// Row generation rules within rules, the top-level one included.
inline constexpr int kMaxRuleDepth = 64;
inline constexpr int kMaxCrossTabLevels = 64;

// Shapes and visualizers

/// Corners, star points or teeth of one shape.
inline constexpr int kMaxShapePoints = 1'000;
/// Pixels in the width of a shape's outline; a wider one is drawn this wide.
inline constexpr float kMaxShapeLineWidth = 1'000;
/// Shapes in the grid of a shape repeater, or parts of a signal-strength visualizer.
inline constexpr int kMaxVisualizerParts = 10'000;
/// The shapes of a shape repeater times the corners, star points or teeth of each.
inline constexpr int kMaxRepeaterPoints = 50'000;
/// Pixels in either side of the picture that stands for a shape or a visualizer in HTML, RTF and
/// DocX. A larger shape is drawn at a lower resolution, and a larger visualizer is left out.
inline constexpr float kMaxExportSize = 2'000;
/// Width and height in pixels of the picture of a `star` field.
inline constexpr int kMaxStarSize = 1'024;

}  // namespace quillmark
