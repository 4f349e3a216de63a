/*
 * Solve turns a level into a sparse matrix: it numbers the columns, adds a row for each anchor
 * ListPlacements returns, and hands the shapes of equal form to ExactCover::Run. The recursive
 * Search then picks rows, hiding columns with Cover and restoring them with Uncover, and writes
 * counts and solutions straight into the SolveResult. All rows must be added before Run, because
 * the search relinks the same nodes in place.
 */
#include "puzzle/Solver.h"

#include <algorithm>
#include <cassert>
#include <climits>

#include "puzzle/PlacementRules.h"

namespace Tessera::Blocks {
namespace {

using CT = LevelData::CellType;

// Dancing links over a sparse 0/1 matrix: one column per shape, then one per free cell;
// one row per placement (its shape column and its cells).
class ExactCover {
 public:
  struct Placement {
    int shape = 0;
    CellPos anchor;
    // Linear index of the first covered cell (row-major): orders equal shapes. Not the
    // anchor: two equal shapes can cover the same cells with different anchors.
    int orderKey = 0;
  };

  // Node 0 is the header and nodes 1 to columns are the column heads, joined in one ring: with 3
  // columns, node 0 has right 1 and left 3. Each head starts as a vertical ring of its own. The
  // options are kept by reference, so they must outlive this object.
  ExactCover(int columns, const SolverOptions& options) : m_options(options) {
    m_nodes.resize(static_cast<std::size_t>(columns) + 1);
    m_size.assign(static_cast<std::size_t>(columns) + 1, 0);
    for (int i = 0; i <= columns; ++i) {
      Node& n = m_nodes[static_cast<std::size_t>(i)];
      n.left = i == 0 ? columns : i - 1;
      n.right = i == columns ? 0 : i + 1;
      n.up = n.down = n.column = i;
    }
  }

  // Columns are given zero-based and must be distinct and not negative. The row's nodes form a
  // horizontal ring, and each joins the bottom of its column, so the search tries rows in the
  // order they were added.
  void AddRow(const Placement& p, const std::vector<int>& columns) {
    const int row = static_cast<int>(m_rows.size());
    m_rows.push_back(p);
    int first = -1;
    for (int c : columns) {
      const int col = c + 1;  // column 0 is the header
      const int id = static_cast<int>(m_nodes.size());
      Node n;
      n.column = col;
      n.row = row;
      n.down = col;
      n.up = m_nodes[static_cast<std::size_t>(col)].up;
      m_nodes[static_cast<std::size_t>(n.up)].down = id;
      m_nodes[static_cast<std::size_t>(col)].up = id;
      if (first < 0) {
        n.left = n.right = id;
        first = id;
      } else {
        n.right = first;
        n.left = m_nodes[static_cast<std::size_t>(first)].left;
        m_nodes[static_cast<std::size_t>(n.left)].right = id;
        m_nodes[static_cast<std::size_t>(first)].left = id;
      }
      // The neighbours already point to id, so the node has to land at exactly that index. Links
      // are indices rather than pointers, which keeps them good when the vector grows.
      m_nodes.push_back(n);
      ++m_size[static_cast<std::size_t>(col)];
    }
  }

  // partnerOf[s]: shapes of the same form as s (interchangeable), for the order rule.
  void Run(int shapeCount, std::vector<std::vector<int>> partners, SolveResult& result) {
    m_partners = std::move(partners);
    // Holds the orderKey of each placed shape, or -1 while the shape is unplaced.
    m_chosen.assign(static_cast<std::size_t>(shapeCount), -1);
    m_result = &result;
    Search();
  }

 private:
  struct Node {
    int left = 0, right = 0, up = 0, down = 0, column = 0, row = -1;
  };

  Node& N(int i) { return m_nodes[static_cast<std::size_t>(i)]; }

  // Takes column c out of the header ring and every row using c out of its other columns. The
  // removed nodes keep their own links, and Uncover relies on these to put them back.
  void Cover(int c) {
    N(N(c).right).left = N(c).left;
    N(N(c).left).right = N(c).right;
    for (int i = N(c).down; i != c; i = N(i).down) {
      for (int j = N(i).right; j != i; j = N(j).right) {
        N(N(j).down).up = N(j).up;
        N(N(j).up).down = N(j).down;
        --m_size[static_cast<std::size_t>(N(j).column)];
      }
    }
  }

  // Undoes Cover step by step in reverse, up and left instead of down and right. Columns must be
  // uncovered in the opposite order to covering, or the kept links no longer match their
  // neighbours.
  void Uncover(int c) {
    for (int i = N(c).up; i != c; i = N(i).up) {
      for (int j = N(i).left; j != i; j = N(j).left) {
        ++m_size[static_cast<std::size_t>(N(j).column)];
        N(N(j).down).up = j;
        N(N(j).up).down = j;
      }
    }
    N(N(c).right).left = c;
    N(N(c).left).right = c;
  }

  // Equal shapes must take their places in index order, so each picture counts once.
  bool KeepsOrder(const Placement& p) const {
    // Example: shapes 1 and 3 have the same form and shape 1 lies at key 5. Shape 3 is then
    // refused at key 2 and accepted at key 9. Unplaced partners are skipped; the check is made
    // when their own turn comes.
    for (int other : m_partners[static_cast<std::size_t>(p.shape)]) {
      const int at = m_chosen[static_cast<std::size_t>(other)];
      if (at < 0) continue;
      if ((other < p.shape) != (at < p.orderKey)) return false;
    }
    return true;
  }

  bool Done() const { return m_result->solutionCount >= m_options.solutionLimit || !m_result->complete; }

  void Search() {
    // No column is left in the header ring, so every shape is placed and every free cell is
    // covered.
    if (N(0).right == 0) {
      if (m_result->solutionCount == 0 || m_options.keepAllSolutions) {
        // Rows were chosen in search order, so the anchors are sorted back by shape index here.
        // The copy for solutions has to be made before the vector is moved into solution.
        std::vector<CellPos> anchors(m_chosen.size());
        for (const auto& row : m_solutionRows) anchors[static_cast<std::size_t>(row.shape)] = row.anchor;
        if (m_options.keepAllSolutions) m_result->solutions.push_back(anchors);
        if (m_result->solutionCount == 0) m_result->solution = std::move(anchors);
      }
      ++m_result->solutionCount;
      return;
    }
    int best = N(0).right, bestSize = INT_MAX;
    for (int c = N(0).right; c != 0; c = N(c).right) {
      if (m_size[static_cast<std::size_t>(c)] < bestSize) {
        best = c;
        bestSize = m_size[static_cast<std::size_t>(c)];
        // Nothing has been covered at this level yet, so there is nothing to undo.
        if (bestSize == 0) return;  // something can no longer be covered
      }
    }
    Cover(best);
    for (int r = N(best).down; r != best && !Done(); r = N(r).down) {
      const Placement& p = m_rows[static_cast<std::size_t>(N(r).row)];
      if (!KeepsOrder(p)) continue;
      // Only rows that pass the order rule count as nodes. With a limit of 10, the eleventh try
      // ends the search and searchNodes reads 11. It breaks instead of returning so that best is
      // still uncovered.
      if (++m_result->searchNodes > m_options.nodeLimit) {
        m_result->complete = false;
        break;
      }
      m_chosen[static_cast<std::size_t>(p.shape)] = p.orderKey;
      m_solutionRows.push_back(p);
      // Covers the row's other columns going right; after the search they are uncovered going
      // left, which is the exact reverse.
      for (int j = N(r).right; j != r; j = N(j).right) Cover(N(j).column);
      Search();
      for (int j = N(r).left; j != r; j = N(j).left) Uncover(N(j).column);
      m_solutionRows.pop_back();
      m_chosen[static_cast<std::size_t>(p.shape)] = -1;
    }
    Uncover(best);
  }

  const SolverOptions& m_options;
  std::vector<Node> m_nodes;
  std::vector<int> m_size;
  std::vector<Placement> m_rows;
  std::vector<std::vector<int>> m_partners;
  std::vector<int> m_chosen;
  std::vector<Placement> m_solutionRows;
  SolveResult* m_result = nullptr;
};

// Row-major order, the same order as the linear index y * xCells + x.
bool CellLess(const CellPos& a, const CellPos& b) {
  return a.y != b.y ? a.y < b.y : a.x < b.x;
}

// Same form: b can be laid exactly over a's cells. On hexagon boards the parity step can
// change which cell is topmost, so b's anchor is tried on every cell of a.
bool SameForm(const BoardGeometry& board, const LevelData::Shape& a, const LevelData::Shape& b) {
  if (a.cellPositions.size() != b.cellPositions.size()) return false;
  std::vector<CellPos> target = a.cellPositions, moved;
  std::sort(target.begin(), target.end(), CellLess);
  for (const CellPos& at : a.cellPositions) {
    if (!PlacementRules::AcceptsAnchorAt(board, b, at)) continue;
    moved.clear();
    for (const CellPos& c : b.cellPositions)
      moved.push_back(PlacementRules::MapShapeCell(board, b.Anchor(), at, c));
    std::sort(moved.begin(), moved.end(), CellLess);
    if (moved == target) return true;
  }
  return false;
}

}  // namespace

double SolveResult::AveragePlacements() const {
  if (placementsPerShape.empty()) return 0.0;
  double sum = 0;
  for (int p : placementsPerShape) sum += p;
  return sum / static_cast<double>(placementsPerShape.size());
}

std::vector<CellPos> ListPlacements(const LevelData& level, const LevelData::Shape& shape) {
  const BoardGeometry board = BoardGeometry::Of(level);
  std::vector<CellPos> anchors;
  for (int y = 0; y < board.yCells; ++y) {
    for (int x = 0; x < board.xCells; ++x) {
      const CellPos at(x, y);
      if (!PlacementRules::AcceptsAnchorAt(board, shape, at)) continue;
      if (PlacementRules::CanPlaceShapeOnGridAt(level, shape, at, PlacementRules::NothingCovered)) {
        anchors.push_back(at);
      }
    }
  }
  return anchors;
}

SolveResult Solve(const LevelData& level, const SolverOptions& options) {
  // With a limit of 0, Done would be true from the start and no row would be tried.
  assert(options.solutionLimit >= 1);
  const BoardGeometry board = BoardGeometry::Of(level);
  const auto& grid = level.GridCellTypes();
  const auto& shapes = level.Shapes();
  const int shapeCount = static_cast<int>(shapes.size());

  // Column of every free cell, after the shape columns.
  std::vector<int> cellColumn(static_cast<std::size_t>(std::max(0, board.xCells * board.yCells)), -1);
  int columns = shapeCount;
  for (int y = 0; y < board.yCells; ++y) {
    for (int x = 0; x < board.xCells; ++x) {
      if (grid[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == CT::Normal) {
        // Example: with 2 shapes, the first free cell gets column 2 and the next one 3. Other
        // cells keep -1.
        cellColumn[static_cast<std::size_t>(y * board.xCells + x)] = columns++;
      }
    }
  }

  SolveResult result;
  ExactCover cover(columns, options);
  std::vector<int> rowColumns;
  for (const auto& shape : shapes) {
    int count = 0;
    for (const CellPos& at : ListPlacements(level, shape)) {
      rowColumns.clear();
      // The shape's column is its index, while partners goes by position in the list, so the two
      // must agree.
      rowColumns.push_back(shape.index);
      int firstCell = INT_MAX;
      for (const CellPos& c : shape.cellPositions) {
        const CellPos g = PlacementRules::MapShapeCell(board, shape.Anchor(), at, c);
        // On a board 5 cells wide, a shape covering (2,1) and (1,1) gets indices 7 and 6, so its
        // key is 6.
        firstCell = std::min(firstCell, g.y * board.xCells + g.x);
        rowColumns.push_back(cellColumn[static_cast<std::size_t>(g.y * board.xCells + g.x)]);
      }
      cover.AddRow({shape.index, at, firstCell}, rowColumns);
      ++count;
    }
    // Counted before the order rule applies. A count of 0 leaves the shape's column empty, so
    // Search returns at once with no solution.
    result.placementsPerShape.push_back(count);
  }

  std::vector<std::vector<int>> partners(static_cast<std::size_t>(shapeCount));
  for (int a = 0; a < shapeCount; ++a) {
    for (int b = a + 1; b < shapeCount; ++b) {
      if (SameForm(board, shapes[static_cast<std::size_t>(a)], shapes[static_cast<std::size_t>(b)])) {
        // Recorded both ways, since the search may place either of the two first.
        partners[static_cast<std::size_t>(a)].push_back(b);
        partners[static_cast<std::size_t>(b)].push_back(a);
      }
    }
  }
  cover.Run(shapeCount, std::move(partners), result);
  return result;
}

}  // namespace Tessera::Blocks
