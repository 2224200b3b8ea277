// The parser's state, shared by the statement and the expression halves.
#pragma once

#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/script/ast.h"
#include "platform/script/lexer.h"
#include "platform/script/parser.h"
#include "platform/script/script_error.h"

namespace ombrix::script {

class Parser {
 public:
  Parser(std::string_view text, Unit& unit) : toks_(Tokenize(text)), u_(unit) {}

  void ParseProgram();
  void ParseExpressionOnly();

  // expressions (parser_expr.cpp)
  Expr* ParseExpr();
  Expr* ParseBinaryLevel(int level);
  Expr* ParseUnary();
  Expr* ParsePow();
  Expr* ParsePowOperand();
  Expr* ParsePostfix(Expr* head, bool stmt_mode, size_t* last_group, Expr** before_group);
  Expr* ParsePrimary(bool stmt_mode, size_t* last_group, Expr** before_group);
  void ParseArgList(std::vector<Expr*>& out);  // after "(", up to and including ")"
  Expr* NewExpr(EK kind, const Token& at);
  Expr* Binary(BinOp op, Expr* l, Expr* r, const Token& at);
  std::string MemberName();  // identifier or reserved word after "."

 private:
  // statements (parser.cpp)
  Block ParseBlock();
  void ParseStatementInto(Block& out, bool single_line);
  Stmt* ParseStatement(bool single_line);
  Stmt* ParseIf();
  Stmt* ParseSelect();
  Stmt* ParseFor();
  Stmt* ParseDo();
  Stmt* ParseWhile();
  Stmt* ParseWith();
  Stmt* ParseDim(bool redim);
  Stmt* ParseConst();
  Stmt* ParseAssignOrCall(bool is_set, bool is_call);
  Stmt* ParseOnError();
  void ParseProcedure(ProcKind kind, bool is_public, bool is_default, ClassDef* cls);
  void ParseClass();
  void ParseParams(Proc& p);
  void ParseDeclarationList(bool in_class, bool is_public, ClassDef* cls);
  void EndOfStatement();
  bool AtStatementEnd() const;
  Stmt* NewStmt(SK kind, const Token& at);

 public:
  // tokens
  const Token& Cur() const { return toks_[pos_]; }
  const Token& Peek(size_t k = 1) const { return toks_[std::min(pos_ + k, toks_.size() - 1)]; }
  bool Is(Tok k) const { return toks_[pos_].kind == k; }
  bool IsIdent(const char* upper) const { return Is(Tok::Ident) && Cur().text == upper; }
  bool Accept(Tok k) {
    if (!Is(k)) return false;
    ++pos_;
    return true;
  }
  void Expect(Tok k, int err) {
    if (!Accept(k)) Fail(err);
  }
  // "End" followed by the block's keyword `k` ("End If", "End Select", ...).
  void ExpectEnd(Tok k, int err) {
    Expect(Tok::KwEnd, kErrExpectedEnd);
    Expect(k, err);
  }
  [[noreturn]] void Fail(int err) const { throw CompileError{err, Cur().line, Cur().column}; }
  void Enter() {
    if (++nesting_ > kMaxNesting) throw CompileError{kErrOutOfStack, Cur().line, Cur().column};
  }
  void Leave() { --nesting_; }

  std::vector<Token> toks_;
  size_t pos_ = 0;
  Unit& u_;
  Proc* proc_ = nullptr;           // procedure being parsed (nullptr: top level)
  ClassDef* class_ = nullptr;      // class being parsed
  std::vector<int32_t> with_;      // hidden slots of the open With blocks
  int loops_for_ = 0, loops_do_ = 0;
  int nesting_ = 0;
  int blocks_ = 0;                 // open compound statements
  // Names declared in the scope being parsed (the text's top level, or the procedure being
  // parsed); a second declaration of a name raises "Name redefined" where it stands.
  std::unordered_set<std::string> top_names_, proc_names_;
  void Declare(const std::string& name, const Token& at) {
    if (!(proc_ ? proc_names_ : top_names_).insert(name).second)
      throw CompileError{kErrNameRedefined, at.line, at.column};
  }
  bool seen_statement_ = false;  // a statement came before: Option Explicit may not follow
  int32_t AllocHidden() { return (proc_ ? *proc_ : u_.top).hidden++; }
};

}  // namespace ombrix::script
