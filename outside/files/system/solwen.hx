Placeholder of the installed file solwen.hx of the Corvanta adapter set.
