// Expression half of the parser: precedence levels, calls, member access, literals.
#include <algorithm>

#include "platform/script/parser.h"
#include "platform/script/parser_impl.h"

namespace ombrix::script {

// Builds expression trees by recursive descent: ParseExpr enters at the loosest binary level, each
// level takes its operands from the next tighter one, and below them come signs, powers and
// primaries with their trailing members and arguments. The methods share the cursor pos_ and leave
// it on the first token they did not use. Nodes belong to the Unit and are linked by raw pointers,
// so a tree lives only as long as its Unit. Enter and Leave count recursion, while height limits
// chains that grow inside loops.
Expr* Parser::NewExpr(EK kind, const Token& at) {
  u_.exprs.push_back(std::make_unique<Expr>());
  Expr* e = u_.exprs.back().get();
  e->kind = kind;
  e->line = at.line;
  e->column = at.column;
  return e;
}

Expr* Parser::Binary(BinOp op, Expr* l, Expr* r, const Token& at) {
  Expr* e = NewExpr(EK::Binary, at);
  e->op = op;
  e->a = l;
  e->b = r;
  e->height = std::max(l->height, r->height) + 1;
  // A chain such as a + b + c is built in a loop and does not raise nesting_, but each operator
  // adds one to the height, so this is what stops a very long chain.
  if (e->height > kMaxExprHeight) throw CompileError{kErrOutOfStack, at.line, at.column};
  return e;
}

Expr* Parser::ParseExpr() {
  Enter();
  Expr* e = ParseBinaryLevel(0);
  Leave();
  return e;
}

namespace {

// Binary levels from the loosest: Imp, Eqv, Xor, Or, And, (Not), comparison, &, + -, Mod,
// \, * /.
bool LevelOp(int level, Tok t, BinOp& op) {
  switch (level) {
    case 0: if (t == Tok::KwImp) { op = BinOp::Imp; return true; } return false;
    case 1: if (t == Tok::KwEqv) { op = BinOp::Eqv; return true; } return false;
    case 2: if (t == Tok::KwXor) { op = BinOp::Xor; return true; } return false;
    case 3: if (t == Tok::KwOr) { op = BinOp::Or; return true; } return false;
    case 4: if (t == Tok::KwAnd) { op = BinOp::And; return true; } return false;
    case 6:
      switch (t) {
        case Tok::Eq: op = BinOp::Eq; return true;
        case Tok::Ne: op = BinOp::Ne; return true;
        case Tok::Lt: op = BinOp::Lt; return true;
        case Tok::Gt: op = BinOp::Gt; return true;
        case Tok::Le: op = BinOp::Le; return true;
        case Tok::Ge: op = BinOp::Ge; return true;
        case Tok::KwIs: op = BinOp::Is; return true;
        default: return false;
      }
    case 7: if (t == Tok::Amp) { op = BinOp::Concat; return true; } return false;
    case 8:
      if (t == Tok::Plus) { op = BinOp::Add; return true; }
      if (t == Tok::Minus) { op = BinOp::Sub; return true; }
      return false;
    case 9: if (t == Tok::KwMod) { op = BinOp::Mod; return true; } return false;
    case 10: if (t == Tok::Backslash) { op = BinOp::IntDiv; return true; } return false;
    case 11:
      if (t == Tok::Star) { op = BinOp::Mul; return true; }
      if (t == Tok::Slash) { op = BinOp::Div; return true; }
      return false;
    default: return false;
  }
}

}  // namespace

// In 1 + 2 * 3, level 8 gets 1 from level 9, takes the plus, and its right operand from level 9
// takes in 2 * 3 at level 11. The loop folds equal operators to the left, so a - b - c becomes (a
// - b) - c.
Expr* Parser::ParseBinaryLevel(int level) {
  if (level == 5) {  // Not
    if (Is(Tok::KwNot)) {
      const Token& at = Cur();
      ++pos_;
      Enter();
      // Staying on level 5 allows Not Not a. Comparison binds tighter, so Not a = b negates a = b.
      Expr* operand = ParseBinaryLevel(5);
      Leave();
      Expr* e = NewExpr(EK::Not, at);
      e->a = operand;
      e->height = operand->height + 1;
      return e;
    }
    return ParseBinaryLevel(6);
  }
  if (level == 12) return ParseUnary();
  Expr* left = ParseBinaryLevel(level + 1);
  BinOp op;
  while (LevelOp(level, Cur().kind, op)) {
    const Token& at = Cur();
    ++pos_;
    Expr* right = ParseBinaryLevel(level + 1);
    left = Binary(op, left, right, at);
  }
  return left;
}

Expr* Parser::ParseUnary() {
  if (Is(Tok::Minus) || Is(Tok::Plus) || Is(Tok::KwNot)) {
    const Token& at = Cur();
    Tok t = at.kind;
    ++pos_;
    Enter();
    // Not gets here after a tighter operator, as in a + Not b = c; parsing from level 6 makes that
    // a + (Not (b = c)). A minus covers the whole power, so -2 ^ 2 is -(2 ^ 2).
    Expr* operand = t == Tok::KwNot ? ParseBinaryLevel(6) : ParseUnary();
    Leave();
    if (t == Tok::Plus) return operand;
    Expr* e = NewExpr(t == Tok::Minus ? EK::Neg : EK::Not, at);
    e->a = operand;
    e->height = operand->height + 1;
    return e;
  }
  return ParsePow();
}

// Powers group to the left: 2 ^ 3 ^ 2 is (2 ^ 3) ^ 2, that is 64.
Expr* Parser::ParsePow() {
  Expr* left = ParsePrimary(false, nullptr, nullptr);
  while (Is(Tok::Caret)) {
    const Token& at = Cur();
    ++pos_;
    Expr* right = ParsePowOperand();
    left = Binary(BinOp::Pow, left, right, at);
  }
  return left;
}

// Takes signs right after the caret, as in 2 ^ -1. It stops before a further caret, so 2 ^ -1 ^ 2
// is (2 ^ -1) ^ 2.
Expr* Parser::ParsePowOperand() {
  if (Is(Tok::Minus) || Is(Tok::Plus)) {
    const Token& at = Cur();
    bool neg = Is(Tok::Minus);
    ++pos_;
    Enter();
    Expr* operand = ParsePowOperand();
    Leave();
    if (!neg) return operand;
    Expr* e = NewExpr(EK::Neg, at);
    e->a = operand;
    e->height = operand->height + 1;
    return e;
  }
  return ParsePrimary(false, nullptr, nullptr);
}

std::string Parser::MemberName() {
  const Token& t = Cur();
  // Reserved words are valid member names; the test relies on their kinds standing from KwAnd
  // upward in Tok.
  if (t.kind == Tok::Ident || (t.kind >= Tok::KwAnd && !t.text.empty())) {
    ++pos_;
    return t.text;
  }
  Fail(kErrExpectedIdent);
}

void Parser::ParseArgList(std::vector<Expr*>& out) {
  // "(" already consumed
  Enter();
  if (Accept(Tok::RParen)) {
    Leave();
    return;
  }
  for (;;) {
    // An omitted argument is kept as a null entry so that later ones hold their positions: (a,,b)
    // gives a, null, b and (a,) gives a, null. Code that walks args must test for null.
    if (Is(Tok::Comma) || Is(Tok::RParen)) out.push_back(nullptr);
    else out.push_back(ParseExpr());
    if (Accept(Tok::Comma)) continue;
    Expect(Tok::RParen, kErrExpectedRParen);
    break;
  }
  Leave();
}

Expr* Parser::ParsePostfix(Expr* e, bool stmt_mode, size_t* last_group, Expr** before_group) {
  for (;;) {
    // A dot after a space is left alone, since it may begin a new operand that refers to the open
    // With object.
    if (Is(Tok::Dot) && !Cur().space_before) {
      const Token& at = Cur();
      ++pos_;
      Expr* d = NewExpr(EK::Dot, at);
      d->a = e;
      d->name = MemberName();
      d->height = e->height + 1;
      e = d;
      // A member after the group means the expression no longer ends in it. 0 can stand for no
      // group because a head comes first, so a group's token index is at least 1.
      if (stmt_mode) *last_group = 0;
      continue;
    }
    if (Is(Tok::LParen)) {
      const Token& at = Cur();
      size_t group = pos_;
      Expr* before = e;
      ++pos_;
      Expr* target = e;
      // Arguments go straight onto a bare name or member. In f(1)(2) the second group finds
      // has_args set and gets an Index node over the first; (f)(1) gets one because of parens.
      bool attach = (e->kind == EK::Name || e->kind == EK::Dot) && !e->has_args && !e->parens;
      if (!attach) {
        target = NewExpr(EK::Index, at);
        target->a = e;
      }
      target->has_args = true;
      ParseArgList(target->args);
      int32_t h = e->height;
      for (Expr* a : target->args)
        if (a) h = std::max(h, a->height);
      target->height = h + 1;
      if (target->height > kMaxExprHeight) throw CompileError{kErrOutOfStack, at.line, at.column};
      e = target;
      if (stmt_mode) {
        *last_group = group;
        *before_group = before;
      }
      continue;
    }
    break;
  }
  return e;
}

Expr* Parser::ParsePrimary(bool stmt_mode, size_t* last_group, Expr** before_group) {
  const Token& t = Cur();
  Expr* e = nullptr;
  switch (t.kind) {
    case Tok::Number: {
      e = NewExpr(EK::Const, t);
      if (t.number_kind == 0) e->value = Variant::Int(static_cast<int16_t>(t.number));
      else if (t.number_kind == 1) e->value = Variant::Long(static_cast<int32_t>(t.number));
      else e->value = Variant::Dbl(t.number);
      ++pos_;
      return e;
    }
    case Tok::String:
      e = NewExpr(EK::Const, t);
      e->value = Variant::String(t.text);
      ++pos_;
      return e;
    case Tok::Date:
      e = NewExpr(EK::Const, t);
      e->value = Variant::Date(t.number);
      ++pos_;
      return e;
    case Tok::KwTrue: case Tok::KwFalse:
      e = NewExpr(EK::Const, t);
      e->value = Variant::Bool(t.kind == Tok::KwTrue);
      ++pos_;
      return e;
    case Tok::KwEmpty:
      e = NewExpr(EK::Const, t);
      ++pos_;
      return e;
    case Tok::KwNull:
      e = NewExpr(EK::Const, t);
      e->value = Variant::MakeNull();
      ++pos_;
      return e;
    case Tok::KwNothing:
      e = NewExpr(EK::Const, t);
      e->value = Variant::Nothing();
      ++pos_;
      return e;
    case Tok::KwNew: {
      ++pos_;
      e = NewExpr(EK::New, t);
      if (!Is(Tok::Ident)) Fail(kErrExpectedIdent);
      e->name = Cur().text;
      ++pos_;
      return e;
    }
    // The parens mark keeps a following group from attaching to the inner name. Statement mode is
    // dropped here, so last_group and before_group stay as the caller set them.
    case Tok::LParen: {
      ++pos_;
      Expr* inner = ParseExpr();
      Expect(Tok::RParen, kErrExpectedRParen);
      if (inner->kind == EK::Const || inner->parens) {
        inner->parens = true;
        return ParsePostfix(inner, false, nullptr, nullptr);
      }
      inner->parens = true;
      return ParsePostfix(inner, false, nullptr, nullptr);
    }
    case Tok::KwMe:
      if (!class_) Fail(kErrInvalidMe);
      e = NewExpr(EK::Me, t);
      ++pos_;
      return ParsePostfix(e, stmt_mode, last_group, before_group);
    case Tok::Dot: {
      if (with_.empty()) Fail(kErrSyntax);
      Expr* obj = NewExpr(EK::Local, t);
      // With blocks nest, so a leading dot refers to the innermost one, whose object sits in the
      // hidden slot at the back of with_.
      obj->slot = with_.back();
      ++pos_;
      e = NewExpr(EK::Dot, t);
      e->a = obj;
      e->name = MemberName();
      return ParsePostfix(e, stmt_mode, last_group, before_group);
    }
    case Tok::Ident: {
      e = NewExpr(EK::Name, t);
      e->name = t.text;
      ++pos_;
      return ParsePostfix(e, stmt_mode, last_group, before_group);
    }
    default:
      Fail(kErrExpectedExpr);
  }
}

}  // namespace ombrix::script
