"""The skin of the program: every bitmap under UI1, drawn from code."""
