// Turns the C++ blocks of a page of the documentation into code that a test compiles and runs.
//   extract_code_examples PAGE OUTPUT [SCOPE]
//
// A block whose last line is a lone "}" defines functions and goes in as it stands. Every other
// block is an example: the body of a function of `report` and `generator`, paired with the text
// block that follows it, if one does, as the report that it makes. The output defines
// `kCodeExamples`, a list of `TCodeExample`s, and its `#line`s keep compiler messages pointing into
// the page.
//
// With a SCOPE, the blocks of a page whose examples go on from one another are only compiled: each
// becomes a method of a class derived from SCOPE, which declares the variables that they share.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Block {
  std::string Language;
  int FirstLine = 0;  // Of the code, counted from 1.
  std::string Code;
  std::string Section;
};

std::vector<Block> ReadBlocks(std::istream& page) {
  std::vector<Block> blocks;
  std::optional<Block> open;
  std::string section;
  int line_no = 0;
  for (std::string line; std::getline(page, line);) {
    ++line_no;
    if (open) {
      if (line.starts_with("```")) {
        blocks.push_back(std::move(*open));
        open.reset();
      } else {
        open->Code += line + '\n';
      }
    } else if (line.starts_with("```")) {
      open = Block{line.substr(3), line_no + 1, "", section};
    } else if (line.starts_with('#')) {
      section = line.substr(line.find_first_not_of("# "));
    }
  }
  return blocks;
}

bool IsDefinition(const Block& block) { return block.Code.ends_with("\n}\n"); }

// A raw string literal whose delimiter the text can't contain.
std::string Quoted(const std::string& text) { return "R\"example(" + text + ")example\""; }

void WriteScopedExamples(const std::vector<Block>& blocks, const std::string& page,
                         const std::string& scope, std::ostream& out) {
  int count = 0;
  for (const Block& block : blocks) {
    if (block.Language != "cpp") continue;
    out << "struct TCodeExample" << ++count << " : " << scope << " {\n  void Run() {\n#line "
        << block.FirstLine << " \"" << page << "\"\n"
        << block.Code << "}\n};\n";
  }
  out << "constexpr int kCodeExampleCount = " << count << ";\n";
}

void WriteExamples(const std::vector<Block>& blocks, const std::string& page, std::ostream& out) {
  std::string examples;
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    const Block& block = blocks[i];
    if (block.Language != "cpp") continue;
    const std::string origin =
        "#line " + std::to_string(block.FirstLine) + " \"" + page + "\"\n" + block.Code;
    if (IsDefinition(block)) {
      out << origin << '\n';
      continue;
    }
    const bool shows_report = i + 1 < blocks.size() && blocks[i + 1].Language == "text";
    examples += "    {" + Quoted(block.Section) + ", " +
                (shows_report ? Quoted(blocks[i + 1].Code) : "nullptr") +
                ",\n     []([[maybe_unused]] TCustomKanthex& report,"
                " [[maybe_unused]] TKXReportGenerator& generator) {\n" +
                origin + "}},\n";
  }
  out << "const TCodeExample kCodeExamples[] = {\n" << examples << "};\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::cerr << "usage: extract_code_examples PAGE OUTPUT [SCOPE]\n";
    return 2;
  }
  std::ifstream page(argv[1]);
  const std::vector<Block> blocks = ReadBlocks(page);
  std::ofstream out(argv[2]);
  out << "// Made from " << std::filesystem::path(argv[1]).filename().string()
      << " by extract_code_examples.\n\n";
  if (argc == 4) {
    WriteScopedExamples(blocks, argv[1], argv[3], out);
  } else {
    WriteExamples(blocks, argv[1], out);
  }
  return page.bad() || !out ? 1 : 0;
}
