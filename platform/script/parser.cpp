// Statement half of the parser: blocks, control flow, declarations, procedures, classes.
#include "platform/script/parser.h"

#include "platform/script/parser_impl.h"

namespace ombrix::script {

// Turns script text into a Unit holding statement trees, procedures, classes, constants and global
// names. Both entry points copy the text into the Unit before the Parser reads it. ParseProgram
// and ParseBlock loop over ParseStatementInto, which calls ParseStatement to choose a method by
// the first token; a null result means the construct was recorded in the Unit directly. The Unit
// owns the nodes, and blocks refer to them by plain pointer. proc_, blocks_ and the loop counters
// describe the current nesting and decide which statements are allowed there.
std::unique_ptr<Unit> ParseExpressionText(std::string_view text) {
  auto unit = std::make_unique<Unit>();
  unit->text = std::string(text);
  unit->top.unit = unit.get();
  Parser p(unit->text, *unit);
  p.ParseExpressionOnly();
  return unit;
}

// Leaves the expression in the value of a single Nop statement in the top body, where the caller
// finds it. Line breaks may surround it, but anything else after it is an error.
void Parser::ParseExpressionOnly() {
  while (Accept(Tok::Newline)) {}
  Stmt* s = NewStmt(SK::Nop, Cur());
  s->value = ParseExpr();
  while (Accept(Tok::Newline)) {}
  if (!Is(Tok::End)) Fail(kErrExpectedEndOfStatement);
  u_.top.body.push_back(s);
}

std::unique_ptr<Unit> Parse(std::string_view text) {
  auto unit = std::make_unique<Unit>();
  // The parser is given this copy and not the caller's text, whose lifetime may be shorter than
  // the unit's.
  unit->text = std::string(text);
  unit->top.name = "";
  unit->top.unit = unit.get();
  Parser p(unit->text, *unit);
  p.ParseProgram();
  return unit;
}

// Each statement has its own allocation, so pointers held in blocks stay valid when the stmts
// vector grows. The position comes from the token passed in, as the parser may already have moved
// past it.
Stmt* Parser::NewStmt(SK kind, const Token& at) {
  u_.stmts.push_back(std::make_unique<Stmt>());
  Stmt* s = u_.stmts.back().get();
  s->kind = kind;
  s->line = at.line;
  s->column = at.column;
  return s;
}

bool Parser::AtStatementEnd() const {
  Tok k = Cur().kind;
  // Else counts as an end because of the one-line form: in If a Then Foo Else Bar, the call Foo
  // has to stop before Else. Tok::End is the end of the text, not the word End.
  return k == Tok::Newline || k == Tok::Colon || k == Tok::End || k == Tok::KwElse;
}

void Parser::EndOfStatement() {
  // Takes one separator and leaves further ones to the loops that skip empty statements. The end
  // of the text is accepted but not consumed, so enclosing loops see it too.
  if (Accept(Tok::Newline) || Accept(Tok::Colon) || Is(Tok::End)) return;
  Fail(kErrExpectedEndOfStatement);
}

void Parser::ParseProgram() {
  while (!Is(Tok::End)) {
    if (Accept(Tok::Newline) || Accept(Tok::Colon)) continue;
    // These words close or continue a block, and none is open at the top level. Loop and Next are
    // absent because ParseStatement has separate errors for them.
    if (Is(Tok::KwEnd) || Is(Tok::KwElse) || Is(Tok::KwElseIf) || Is(Tok::KwCase) ||
        Is(Tok::KwWend))
      Fail(kErrExpectedStatement);
    ParseStatementInto(u_.top.body, false);
    // Also set by constructs that yield no statement, so a second Option Explicit is refused just
    // like one placed after other code.
    seen_statement_ = true;
  }
}

// Reads statements up to a word that can close or continue some block and leaves that word unread.
// The block does not know which construct it belongs to, so the caller checks the word and reports
// a wrong one.
Block Parser::ParseBlock() {
  Enter();
  // While this is above zero, ParseStatement refuses Class, Sub, Function, Public, Private and
  // Option Explicit.
  ++blocks_;
  Block out;
  for (;;) {
    if (Accept(Tok::Newline) || Accept(Tok::Colon)) continue;
    Tok k = Cur().kind;
    if (k == Tok::End || k == Tok::KwEnd || k == Tok::KwElse || k == Tok::KwElseIf ||
        k == Tok::KwCase || k == Tok::KwLoop || k == Tok::KwNext || k == Tok::KwWend)
      break;
    ParseStatementInto(out, false);
  }
  --blocks_;
  Leave();
  return out;
}

void Parser::ParseStatementInto(Block& out, bool single_line) {
  Stmt* s = ParseStatement(single_line);
  // Null stands for constructs that have no place in the block, such as constants and procedures.
  if (s) out.push_back(s);
  if (!single_line) EndOfStatement();
}

Stmt* Parser::ParseStatement(bool single_line) {
  // Goes on naming the statement's first token after pos_ has moved, which later steps need for
  // its kind and position.
  const Token& at = Cur();
  switch (at.kind) {
    case Tok::KwDim: ++pos_; return ParseDim(false);
    case Tok::KwReDim: ++pos_; return ParseDim(true);
    case Tok::KwConst: ++pos_; return ParseConst();
    case Tok::KwPublic:
    case Tok::KwPrivate: {
      // Public and Private are for the top level here; class bodies are read by ParseClass, which
      // handles both words itself.
      if (proc_ || blocks_ > 0) Fail(kErrExpectedStatement);
      bool is_public = at.kind == Tok::KwPublic;
      ++pos_;
      if (IsIdent("DEFAULT")) Fail(kErrSyntax);  // only inside a class
      if (Accept(Tok::KwSub)) { ParseProcedure(ProcKind::Sub, is_public, false, nullptr); return nullptr; }
      if (Accept(Tok::KwFunction)) { ParseProcedure(ProcKind::Function, is_public, false, nullptr); return nullptr; }
      if (Accept(Tok::KwConst)) return ParseConst();
      if (IsIdent("PROPERTY")) Fail(kErrSyntax);
      ParseDeclarationList(false, is_public, nullptr);
      return nullptr;
    }
    case Tok::KwSub:
    case Tok::KwFunction:
      if (proc_ || blocks_ > 0 || single_line) Fail(kErrSyntax);
      ++pos_;
      ParseProcedure(at.kind == Tok::KwSub ? ProcKind::Sub : ProcKind::Function, true, false, nullptr);
      return nullptr;
    case Tok::KwClass:
      if (proc_ || blocks_ > 0 || single_line) Fail(kErrSyntax);
      ++pos_;
      ParseClass();
      return nullptr;
    case Tok::KwIf: return ParseIf();
    case Tok::KwSelect: return ParseSelect();
    case Tok::KwFor: return ParseFor();
    case Tok::KwDo: return ParseDo();
    case Tok::KwWhile: return ParseWhile();
    case Tok::KwWith: return ParseWith();
    case Tok::KwOn: return ParseOnError();
    case Tok::KwExit: {
      ++pos_;
      Stmt* s = NewStmt(SK::Exit, at);
      // Reports the position of the word Exit, because by now the current token is already past
      // the loop or procedure word.
      auto bad = [&] { throw CompileError{kErrInvalidExit, at.line, at.column}; };
      if (Accept(Tok::KwFor)) {
        if (!loops_for_) bad();
        s->exit = ExitKind::For;
      } else if (Accept(Tok::KwDo)) {
        if (!loops_do_) bad();
        s->exit = ExitKind::Do;
      } else if (Accept(Tok::KwSub)) {
        if (!proc_ || proc_->kind != ProcKind::Sub) bad();
        s->exit = ExitKind::Proc;
      } else if (Accept(Tok::KwFunction)) {
        if (!proc_ || proc_->kind != ProcKind::Function) bad();
        s->exit = ExitKind::Proc;
      } else if (IsIdent("PROPERTY")) {
        ++pos_;
        // Depends on ProcKind declaring the property kinds after Sub and Function.
        if (!proc_ || proc_->kind < ProcKind::PropGet) bad();
        s->exit = ExitKind::Proc;
      } else {
        Fail(kErrSyntax);
      }
      return s;
    }
    case Tok::KwOption:
      ++pos_;
      if (!IsIdent("EXPLICIT")) Fail(kErrSyntax);
      ++pos_;
      if (proc_ || blocks_ > 0) Fail(kErrSyntax);
      // The flag is set after each top-level statement, so blank lines may come before Option
      // Explicit but no statement may.
      if (seen_statement_) throw CompileError{kErrExpectedStatement, at.line, at.column};
      u_.option_explicit = true;
      return nullptr;
    case Tok::KwSet: ++pos_; return ParseAssignOrCall(true, false);
    case Tok::KwLet: ++pos_; return ParseAssignOrCall(false, false);
    case Tok::KwCall: ++pos_; return ParseAssignOrCall(false, true);
    case Tok::KwErase: {
      ++pos_;
      Stmt* s = NewStmt(SK::Erase, at);
      if (!Is(Tok::Ident)) Fail(kErrExpectedIdent);
      s->target = NewExpr(EK::Name, Cur());
      s->target->name = Cur().text;
      ++pos_;
      return s;
    }
    case Tok::Ident:
    case Tok::KwMe:
    case Tok::Dot:
      return ParseAssignOrCall(false, false);
    case Tok::KwLoop: Fail(kErrLoopWithoutDo);
    case Tok::KwNext: Fail(kErrUnexpectedNext);
    default: Fail(kErrExpectedStatement);
  }
}

// Reads an assignment or a call, which cannot be told apart until the left side has been parsed.
// ParsePrimary also reports where a closing parenthesis group began and which expression stood
// before it, so that the group can be read again as part of an argument.
Stmt* Parser::ParseAssignOrCall(bool is_set, bool is_call) {
  const Token& at = Cur();
  if (!(Is(Tok::Ident) || Is(Tok::KwMe) || Is(Tok::Dot))) Fail(kErrExpectedIdent);
  size_t group = 0;
  Expr* before = nullptr;
  Expr* lhs = ParsePrimary(true, &group, &before);
  if (is_call) {
    if (lhs->kind == EK::Me) Fail(kErrInvalidMe);
    Stmt* s = NewStmt(SK::Call, at);
    s->target = lhs;
    return s;
  }
  // The first equals sign at this point assigns, and later ones belong to the value: a = b = c
  // stores the result of comparing b with c.
  if (Is(Tok::Eq)) {
    ++pos_;
    if (lhs->kind == EK::Me) Fail(kErrInvalidMe);
    Stmt* s = NewStmt(SK::Assign, at);
    s->flag = is_set;
    s->target = lhs;
    s->value = ParseExpr();
    return s;
  }
  if (is_set) Fail(kErrExpectedEquals);
  if (lhs->kind == EK::Me) Fail(kErrInvalidMe);
  Stmt* s = NewStmt(SK::Call, at);
  if (AtStatementEnd()) {
    if (group != 0) {
      // Without Call, parentheses around one argument are part of the argument, so Foo (x) passes
      // x marked as parenthesised, while Foo (1, 2) is an error.
      if (lhs->args.size() > 1) throw CompileError{kErrParensOnSub, at.line, at.column};
      if (lhs->args.size() == 1 && lhs->args[0]) lhs->args[0]->parens = true;
    }
    s->target = lhs;
    return s;
  }
  Expr* callee = lhs;
  // More text follows the group, so it was the start of the first argument and not an argument
  // list. For Foo (1), 2 the parser goes back to the opening parenthesis and reads the arguments
  // (1) and 2.
  if (group != 0) {
    pos_ = group;
    callee = before;
    // When the group was stored on this same node, its arguments must be dropped, or the first one
    // would appear twice after the second reading.
    if (callee == lhs) {
      callee->args.clear();
      callee->has_args = false;
    }
  }
  if ((callee->kind != EK::Name && callee->kind != EK::Dot) || callee->has_args)
    Fail(kErrExpectedEndOfStatement);
  callee->has_args = true;
  for (;;) {
    // An omitted argument is stored as null to keep the later positions right: Foo 1, , 3 gives 1,
    // null, 3. A trailing comma adds a final null.
    if (Is(Tok::Comma)) callee->args.push_back(nullptr);
    else callee->args.push_back(ParseExpr());
    if (Accept(Tok::Comma)) {
      if (AtStatementEnd()) callee->args.push_back(nullptr);
      else continue;
    }
    break;
  }
  if (!AtStatementEnd()) Fail(kErrExpectedEndOfStatement);
  s->target = callee;
  return s;
}

// Parses both forms of If, told apart by whether the line ends after Then. A separate statement
// after Then on the same line selects the one-line form, which needs no End If.
Stmt* Parser::ParseIf() {
  const Token& at = Cur();
  ++pos_;
  Stmt* s = NewStmt(SK::If, at);
  s->value = ParseExpr();
  Expect(Tok::KwThen, kErrExpectedThen);
  if (!Is(Tok::Newline) && !Is(Tok::End)) {
    // single-line form
    ++blocks_;
    Block* into = &s->body;
    bool seen_else = false;
    for (;;) {
      // The line break stays unread because the caller's EndOfStatement expects it.
      if (Is(Tok::Newline) || Is(Tok::End)) break;
      if (Accept(Tok::Colon)) continue;
      if (Is(Tok::KwElse)) {
        if (seen_else) Fail(kErrExpectedEndOfStatement);
        ++pos_;
        seen_else = true;
        // Later statements go to the Else part: If a Then b: c Else d puts b and c in body and d
        // in else_body.
        into = &s->else_body;
        continue;
      }
      if (Is(Tok::KwEnd) && Peek().kind == Tok::KwIf) {  // tolerated "End If" on the line
        pos_ += 2;
        break;
      }
      // A nested one-line If reads on to the end of the line, so a following Else belongs to the
      // innermost If.
      Stmt* inner = ParseStatement(true);
      if (inner) into->push_back(inner);
      if (!AtStatementEnd() && !(Is(Tok::KwEnd) && Peek().kind == Tok::KwIf)) Fail(kErrExpectedEndOfStatement);
    }
    --blocks_;
    return s;
  }
  s->body = ParseBlock();
  for (;;) {
    if (Is(Tok::KwElseIf)) {
      ++pos_;
      Expr* cond = ParseExpr();
      Expect(Tok::KwThen, kErrExpectedThen);
      s->elseifs.emplace_back(cond, ParseBlock());
      continue;
    }
    if (Accept(Tok::KwElse)) {
      s->else_body = ParseBlock();
      // Else has to be the last branch, so another Else or ElseIf after its block is an error.
      if (Is(Tok::KwElse) || Is(Tok::KwElseIf)) Fail(kErrExpectedEnd);
    }
    break;
  }
  ExpectEnd(Tok::KwIf, kErrExpectedIf);
  return s;
}

Stmt* Parser::ParseSelect() {
  const Token& at = Cur();
  ++pos_;
  Expect(Tok::KwCase, kErrExpectedCase);
  Stmt* s = NewStmt(SK::Select, at);
  s->value = ParseExpr();
  EndOfStatement();
  while (Accept(Tok::Newline) || Accept(Tok::Colon)) {}
  bool seen_else = false;
  while (Is(Tok::KwCase)) {
    // Case Else must come last; any Case after it is refused.
    if (seen_else) Fail(kErrExpectedEnd);
    ++pos_;
    if (Accept(Tok::KwElse)) {
      seen_else = true;
      s->else_body = ParseBlock();
      continue;
    }
    CaseClause clause;
    // Each comma-separated test becomes one item. Case 1, 5 To 9, Is > 20 gives a plain value, a
    // range of kind 1 with both ends, and a comparison of kind 2 with its operator.
    do {
      CaseItem item;
      if (Accept(Tok::KwIs)) {
        item.kind = 2;
        switch (Cur().kind) {
          case Tok::Eq: item.op = BinOp::Eq; break;
          case Tok::Ne: item.op = BinOp::Ne; break;
          case Tok::Lt: item.op = BinOp::Lt; break;
          case Tok::Gt: item.op = BinOp::Gt; break;
          case Tok::Le: item.op = BinOp::Le; break;
          case Tok::Ge: item.op = BinOp::Ge; break;
          default: Fail(kErrSyntax);
        }
        ++pos_;
        item.a = ParseBinaryLevel(7);
      } else {
        item.a = ParseExpr();
        if (Accept(Tok::KwTo)) {
          item.kind = 1;
          item.b = ParseExpr();
        }
      }
      clause.items.push_back(item);
    } while (Accept(Tok::Comma));
    clause.body = ParseBlock();
    s->cases.push_back(std::move(clause));
  }
  ExpectEnd(Tok::KwSelect, kErrExpectedSelect);
  return s;
}

// Parses For Each and counted loops. The loop variable has to be a plain name, and both forms
// store it as a Name expression in target.
Stmt* Parser::ParseFor() {
  const Token& at = Cur();
  ++pos_;
  if (Accept(Tok::KwEach)) {
    Stmt* s = NewStmt(SK::ForEach, at);
    if (!Is(Tok::Ident)) Fail(kErrExpectedIdent);
    s->target = NewExpr(EK::Name, Cur());
    s->target->name = Cur().text;
    ++pos_;
    Expect(Tok::KwIn, kErrExpectedIn);
    s->value = ParseExpr();
    EndOfStatement();
    // Raised for the body alone, since Exit For is valid only while this counter is above zero.
    ++loops_for_;
    s->body = ParseBlock();
    --loops_for_;
    Expect(Tok::KwNext, kErrExpectedNext);
    if (Is(Tok::Ident)) ++pos_;
    return s;
  }
  Stmt* s = NewStmt(SK::For, at);
  if (!Is(Tok::Ident)) Fail(kErrInvalidForVar);
  s->target = NewExpr(EK::Name, Cur());
  s->target->name = Cur().text;
  ++pos_;
  Expect(Tok::Eq, kErrExpectedEquals);
  s->value = ParseExpr();
  Expect(Tok::KwTo, kErrExpectedTo);
  s->value2 = ParseExpr();
  // Step is matched as an ordinary identifier because it has no token kind of its own here.
  // Without it value3 is not set, which tells the loop that no step was written.
  if (IsIdent("STEP")) {
    ++pos_;
    s->value3 = ParseExpr();
  }
  EndOfStatement();
  ++loops_for_;
  s->body = ParseBlock();
  --loops_for_;
  Expect(Tok::KwNext, kErrExpectedNext);
  if (Is(Tok::Ident)) ++pos_;
  return s;
}

// For a Do loop, flag means the condition stands at the top and flag2 means it is an Until. A
// condition after Loop leaves flag unset, and with no condition at either end value is not set.
Stmt* Parser::ParseDo() {
  const Token& at = Cur();
  ++pos_;
  Stmt* s = NewStmt(SK::Do, at);
  if (Is(Tok::KwWhile) || Is(Tok::KwUntil)) {
    s->flag = true;
    s->flag2 = Is(Tok::KwUntil);
    ++pos_;
    s->value = ParseExpr();
  }
  EndOfStatement();
  ++loops_do_;
  s->body = ParseBlock();
  --loops_do_;
  Expect(Tok::KwLoop, kErrExpectedLoop);
  if (Is(Tok::KwWhile) || Is(Tok::KwUntil)) {
    // A loop may have a condition at the top or at the bottom, not both.
    if (s->flag) Fail(kErrExpectedEndOfStatement);
    s->flag2 = Is(Tok::KwUntil);
    ++pos_;
    s->value = ParseExpr();
  }
  return s;
}

// Builds the same node as Do While, with the test at the top, so nothing later needs a separate
// kind for While. Just the closing word and the treatment of Exit Do differ.
Stmt* Parser::ParseWhile() {
  const Token& at = Cur();
  ++pos_;
  Stmt* s = NewStmt(SK::Do, at);
  s->flag = true;
  s->value = ParseExpr();
  EndOfStatement();
  // Saved and restored so that a Do loop around this one accepts Exit Do again after Wend. The For
  // counter is left alone, so Exit For still works from inside.
  int saved = loops_do_;
  loops_do_ = 0;  // "Exit Do" does not leave a While loop
  s->body = ParseBlock();
  loops_do_ = saved;
  Expect(Tok::KwWend, kErrExpectedWend);
  return s;
}

Stmt* Parser::ParseWith() {
  const Token& at = Cur();
  ++pos_;
  Stmt* s = NewStmt(SK::With, at);
  s->value = ParseExpr();
  // The object is kept in a hidden slot, and the slot number goes both into the statement and onto
  // the with_ stack.
  s->slot = AllocHidden();
  EndOfStatement();
  // Pushed after the object expression has been read, so a leading dot in that expression still
  // refers to the enclosing With.
  with_.push_back(s->slot);
  s->body = ParseBlock();
  with_.pop_back();
  ExpectEnd(Tok::KwWith, kErrExpectedWith);
  return s;
}

Stmt* Parser::ParseOnError() {
  const Token& at = Cur();
  ++pos_;
  if (!IsIdent("ERROR")) Fail(kErrSyntax);
  ++pos_;
  Stmt* s = NewStmt(SK::OnError, at);
  if (Accept(Tok::KwResume)) {
    // Next may arrive as a keyword or as an identifier, and both are accepted.
    if (!IsIdent("NEXT") && !Is(Tok::KwNext)) Fail(kErrSyntax);
    ++pos_;
    // True stands for Resume Next; the GoTo form below leaves it unset and takes no target but 0.
    s->flag = true;
    return s;
  }
  Expect(Tok::KwGoTo, kErrSyntax);
  if (!(Is(Tok::Number) && Cur().number == 0)) Fail(kErrSyntax);
  ++pos_;
  return s;
}

// Parses Dim and ReDim. Dim introduces names, while ReDim needs bounds for each name and does not
// declare it.
Stmt* Parser::ParseDim(bool redim) {
  const Token& at = Cur();
  Stmt* s = NewStmt(redim ? SK::ReDim : SK::Dim, at);
  if (redim) s->flag = Accept(Tok::KwPreserve);
  do {
    if (!Is(Tok::Ident)) Fail(kErrExpectedIdent);
    DimItem item;
    item.target = NewExpr(EK::Name, Cur());
    item.target->name = Cur().text;
    if (!redim) Declare(Cur().text, Cur());
    ++pos_;
    if (Accept(Tok::LParen)) {
      if (!Is(Tok::RParen)) {
        do {
          // Looks at the first token of a bound only, so that Dim rejects one that does not begin
          // with a number or a name; ParseExpr then reads the whole of it.
          if (!redim && !(Is(Tok::Number) || Is(Tok::Ident))) Fail(kErrExpectedInteger);
          item.bounds.push_back(ParseExpr());
        } while (Accept(Tok::Comma));
      }
      Expect(Tok::RParen, kErrExpectedRParen);
      // Empty parentheses in Dim a() make a dynamic array with no size yet. ReDim has to give a
      // size, so there they are an error.
      if (item.bounds.empty()) {
        if (redim) Fail(kErrExpectedExpr);
        item.dynamic = true;
      }
    } else if (redim) {
      Fail(kErrExpectedLParen);
    }
    if (!redim) {
      // The name is listed with the procedure or the unit in addition to the statement, so it is
      // known for the whole scope and not just from this line on.
      if (proc_) proc_->locals.push_back(item.target->name);
      else u_.global_dims.push_back(item.target->name);
    }
    s->dims.push_back(item);
  } while (Accept(Tok::Comma));
  return s;
}

Stmt* Parser::ParseConst() {
  do {
    if (!Is(Tok::Ident)) Fail(kErrExpectedIdent);
    std::string name = Cur().text;
    Declare(name, Cur());
    ++pos_;
    Expect(Tok::Eq, kErrExpectedEquals);
    Expr* value = ParseExpr();
    // The expression is kept with the procedure or the unit and no statement is made, so a
    // constant does not appear in the block where it was written.
    if (proc_) proc_->const_exprs.emplace_back(name, value);
    else u_.global_consts.emplace_back(name, value);
  } while (Accept(Tok::Comma));
  return nullptr;
}

void Parser::ParseParams(Proc& p) {
  // "(" consumed
  if (Accept(Tok::RParen)) return;
  do {
    Param param;
    // A parameter keeps the default passing mode unless ByVal is written; ByRef is read past
    // without changing anything.
    if (Accept(Tok::KwByVal)) param.byref = false;
    else Accept(Tok::KwByRef);
    if (!Is(Tok::Ident)) Fail(kErrExpectedIdent);
    param.name = Cur().text;
    ++pos_;
    // Empty parentheses after a parameter name are accepted, but nothing about them is recorded.
    if (Accept(Tok::LParen)) Expect(Tok::RParen, kErrExpectedRParen);
    for (const Param& q : p.params)
      if (q.name == param.name) Fail(kErrNameRedefined);
    p.params.push_back(param);
  } while (Accept(Tok::Comma));
  Expect(Tok::RParen, kErrExpectedRParen);
}

// Parses a procedure from its name to its closing words and adds it to the unit. cls is null for
// one outside a class; for a class member, ParseClass connects the finished Proc to its member.
void Parser::ParseProcedure(ProcKind kind, bool is_public, bool is_default, ClassDef* cls) {
  if (!Is(Tok::Ident)) Fail(kErrExpectedIdent);
  u_.procs.push_back(std::make_unique<Proc>());
  Proc* p = u_.procs.back().get();
  p->name = Cur().text;
  p->raw_name = Cur().raw;
  p->kind = kind;
  p->is_public = is_public;
  p->is_default = is_default;
  p->owner = cls;
  p->unit = &u_;
  p->line = Cur().line;
  // Names of class members stay out of the surrounding scope, so two classes can use the same one.
  // ParseClass checks for duplicates within the class.
  if (!cls) Declare(p->name, Cur());
  ++pos_;
  if (Accept(Tok::LParen)) ParseParams(*p);
  // Let and Set receive the assigned value as a parameter, so they need at least one.
  if ((kind == ProcKind::PropLet || kind == ProcKind::PropSet) && p->params.empty())
    Fail(kErrPropertyArgs);
  EndOfStatement();
  // From here until it is cleared, Dim and Const record into this procedure, and nested procedures
  // and classes are refused.
  proc_ = p;
  proc_names_.clear();
  for (const Param& q : p->params) proc_names_.insert(q.name);
  // Loops around the procedure must not make Exit For or Exit Do valid inside it, so both counters
  // start from zero and are put back afterwards.
  int saved_for = loops_for_, saved_do = loops_do_;
  loops_for_ = loops_do_ = 0;
  p->body = ParseBlock();
  loops_for_ = saved_for;
  loops_do_ = saved_do;
  proc_ = nullptr;
  if (!Is(Tok::KwEnd)) Fail(kErrExpectedEnd);
  ++pos_;
  // The word after End has to match the kind of procedure, so a Sub closed by End Function is an
  // error.
  if (kind == ProcKind::Sub) Expect(Tok::KwSub, kErrExpectedSub);
  else if (kind == ProcKind::Function) Expect(Tok::KwFunction, kErrExpectedFunction);
  else if (IsIdent("PROPERTY")) ++pos_;
  else Fail(kErrExpectedProperty);
}

// Parses a list of names with optional array bounds, as fields of a class or as global variables.
// The global form does the work of Dim and appends its statement to the top body itself, because
// the caller returns null.
void Parser::ParseDeclarationList(bool in_class, bool is_public, ClassDef* cls) {
  do {
    if (!Is(Tok::Ident)) Fail(kErrExpectedIdent);
    const Token& name_tok = Cur();
    std::string name = Cur().text;
    ++pos_;
    std::vector<Expr*> bounds;
    bool is_array = false;
    if (Accept(Tok::LParen)) {
      is_array = true;
      if (!Is(Tok::RParen)) {
        do bounds.push_back(ParseExpr());
        while (Accept(Tok::Comma));
      }
      Expect(Tok::RParen, kErrExpectedRParen);
    }
    if (in_class) {
      if (cls->index.count(name)) Fail(kErrNameRedefined);
      ClassMember m;
      m.name = name;
      // Takes the next free slot in the instance's fields; procedure members take none, so field
      // and member numbers can differ.
      m.field = cls->nfields++;
      m.is_public = is_public;
      m.field_bounds = bounds;
      // A single null bound marks a dynamic array, because an empty list already means a plain
      // variable.
      if (is_array && bounds.empty()) m.field_bounds.push_back(nullptr);  // dynamic array
      cls->members.push_back(m);
      // Read after the push, so numbers start at 1: the first member gets 1 and sits at
      // members[0].
      cls->index[name] = static_cast<int32_t>(cls->members.size());
    } else {
      // a top-level Public/Private declaration is a Dim of globals
      Declare(name, name_tok);
      Stmt* s = NewStmt(SK::Dim, Cur());
      DimItem item;
      item.target = NewExpr(EK::Name, Cur());
      item.target->name = name;
      item.bounds = bounds;
      item.dynamic = is_array && bounds.empty();
      s->dims.push_back(item);
      u_.global_dims.push_back(name);
      u_.top.body.push_back(s);
    }
  } while (Accept(Tok::Comma));
}

// Parses a class body and builds its member table. Fields and procedures share one set of names
// and one numbering, with index leading from a name to its number.
void Parser::ParseClass() {
  if (!Is(Tok::Ident)) Fail(kErrExpectedIdent);
  u_.classes.push_back(std::make_unique<ClassDef>());
  ClassDef* c = u_.classes.back().get();
  c->name = Cur().text;
  c->raw_name = Cur().raw;
  c->unit = &u_;
  c->line = Cur().line;
  Declare(c->name, Cur());
  ++pos_;
  EndOfStatement();
  class_ = c;
  for (;;) {
    if (Accept(Tok::Newline) || Accept(Tok::Colon)) continue;
    if (Is(Tok::KwEnd)) break;
    if (Is(Tok::End)) Fail(kErrExpectedEnd);
    // Members are public unless marked Private, and has_mod remembers whether either word was
    // written, since a field needs one of them or Dim.
    bool is_public = true, is_default = false, has_mod = false;
    if (Is(Tok::KwPublic) || Is(Tok::KwPrivate)) {
      is_public = Is(Tok::KwPublic);
      has_mod = true;
      ++pos_;
      if (IsIdent("DEFAULT")) {
        if (!is_public) Fail(1057);
        is_default = true;
        ++pos_;
      }
    }
    ProcKind kind;
    bool is_proc = true;
    if (Accept(Tok::KwSub)) kind = ProcKind::Sub;
    else if (Accept(Tok::KwFunction)) kind = ProcKind::Function;
    else if (IsIdent("PROPERTY")) {
      ++pos_;
      if (Accept(Tok::KwGet)) kind = ProcKind::PropGet;
      else if (Accept(Tok::KwLet)) kind = ProcKind::PropLet;
      else if (Accept(Tok::KwSet)) kind = ProcKind::PropSet;
      else Fail(kErrExpectedPropertyKind);
    } else {
      is_proc = false;
      kind = ProcKind::Sub;
    }
    if (is_proc) {
      // The default member has to be something that can be called or read, so Property Let and Set
      // cannot carry the mark.
      if (is_default && kind != ProcKind::PropGet && kind != ProcKind::Function && kind != ProcKind::Sub) Fail(1058);
      ParseProcedure(kind, is_public, is_default, c);
      // The newest entry is the procedure just parsed, since a body cannot contain another one
      // that would be added after it.
      Proc* p = u_.procs.back().get();
      int32_t num;
      auto it = c->index.find(p->name);
      if (it == c->index.end()) {
        ClassMember m;
        m.name = p->name;
        m.is_public = is_public;
        c->members.push_back(m);
        num = static_cast<int32_t>(c->members.size());
        c->index[p->name] = num;
      } else {
        num = it->second;
      }
      // Looked up after the push above, which may move the elements of members.
      ClassMember& m = c->members[num - 1];
      if (m.field >= 0) Fail(kErrNameRedefined);
      // Property Get, Let and Set of one name share a member and fill separate slots, while Sub
      // and Function use the get slot. A slot already taken means the name was defined twice, as
      // with a Sub and a Property Get of the same name.
      Proc** slot = kind == ProcKind::PropLet ? &m.let : (kind == ProcKind::PropSet ? &m.set : &m.get);
      if (*slot) Fail(kErrNameRedefined);
      *slot = p;
      if (is_default) {
        // The mark may be repeated for the same member, but not for a second one.
        if (c->default_member >= 0 && c->default_member != num) Fail(kErrMultipleDefault);
        c->default_member = num;
      }
      if (p->name == "CLASS_INITIALIZE" || p->name == "CLASS_TERMINATE") {
        if (!p->params.empty()) Fail(kErrClassInitArgs);
        (p->name == "CLASS_INITIALIZE" ? c->init : c->term) = p;
      }
    } else {
      if (is_default) Fail(1056);
      // A field without Public or Private must start with Dim, so a bare name in a class body is
      // an error.
      if (!has_mod && !Accept(Tok::KwDim)) Fail(kErrSyntax);
      if (Accept(Tok::KwConst)) Fail(kErrSyntax);
      ParseDeclarationList(true, is_public, c);
    }
    EndOfStatement();
  }
  ++pos_;
  Expect(Tok::KwClass, kErrExpectedClass);
  class_ = nullptr;
}

}  // namespace ombrix::script
